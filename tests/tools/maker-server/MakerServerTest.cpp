/*
 * Tests the maker-server emulator both over HTTP and as a program. The MakerServerTest cases send
 * one request at a time with the fixture's fetch, which polls the client until it is idle, and
 * compare status and body. The MakerServerProgram cases start servers of their own or run the
 * program to its end through runTool, checking its port, messages and exit codes: 1 for a port it
 * cannot listen on, 2 for bad arguments.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <regex>
#include <string>

#include "engine/net/HttpClient.h"
#include "tests/kit/ClosedPort.h"
#include "tests/kit/HttpPump.h"
#include "tests/kit/MakerServer.h"
#include "tests/tools/RunTool.h"
#include "tests/tools/maker-server/MakerServerFixture.h"

namespace {

using engine::HttpRequest;
using engine::HttpResponse;

using MakerServerTest = MakerServerFixture;

TEST_F(MakerServerTest, ServerTimeEndsInTheTimeOfDayAndFitsASigned32BitInteger) {
  // A time is the number of whole days since 1970 times 10000, plus hours and minutes as four
  // digits. 1514205000 s is 17525 days and 45000 s, which is 12:30, so 17525 * 10000 + 1230 =
  // 175251230. Seconds are dropped, and day 0 gets no leading zeros: 86399 gives 2359. The largest
  // signed 32-bit value, 2147483647, makes 214748 the last day, and negative times count as 0.
  const std::pair<const char*, const char*> cases[] = {
      {"0", "0"},
      {"86399", "2359"},
      {"1514205000", "175251230"},    // 2017-12-25 12:30 UTC, day 17525
      {"1767225599", "204532359"},    // 2025-12-31 23:59:59 UTC
      {"99999999999", "2147480000"},  // past the last day that fits: that day's midnight
      {"-5", "0"},
  };
  for (const auto& [at, expected] : cases) {
    const HttpResponse reply = fetch(std::string("/time?at=") + at);
    ASSERT_TRUE(reply.succeeded()) << reply.errorText();
    EXPECT_EQ(reply.body(), expected) << "at " << at;
  }
}

TEST_F(MakerServerTest, ServerTimeAtSomethingThatIsNoNumberIsABadRequest) {
  // An empty value is refused, unlike a missing one, which asks for the current time. The last
  // case is all digits but too large for 64 bits.
  for (const char* at : {"abc", "", "12x", "99999999999999999999"}) {
    const HttpResponse reply = fetch(std::string("/time?at=") + at);
    EXPECT_EQ(reply.statusCode(), 400) << "at " << at;
    EXPECT_EQ(reply.body(), "at must be a whole number of seconds since 1970\n") << "at " << at;
  }
}

TEST_F(MakerServerTest, ServerTimeNowIsADecimalWithAValidTimeOfDay) {
  const HttpResponse reply = fetch("/time");
  ASSERT_TRUE(reply.succeeded()) << reply.errorText();
  char* end = nullptr;
  // Parsed as long long so that a value past 32 bits would show up in the comparison below.
  const long long value = std::strtoll(reply.body().c_str(), &end, 10);
  ASSERT_EQ(*end, '\0') << reply.body();
  EXPECT_LE(value, std::numeric_limits<std::int32_t>::max());
  // The last four digits are the time of day: 175251230 leaves 1230, so hour 12 and minute 30.
  EXPECT_LT(value % 10000 / 100, 24);
  EXPECT_LT(value % 100, 60);
}

TEST_F(MakerServerTest, WebPageCarriesItsEscapedTitleAndFirstLink) {
  // The query decodes to a title with an ampersand and angle brackets, and to a link with an
  // ampersand and a double quote. Each must be escaped again in the HTML; a bare quote would end
  // the href early.
  const HttpResponse reply =
      fetch("/web/page?title=Ads%20%26%20%3CNews%3E&link=http%3A%2F%2Flocalhost%2Fa%3Fb%3D1%26c%3D%22");
  ASSERT_TRUE(reply.succeeded()) << reply.errorText();
  const std::string& html = reply.body();
  EXPECT_NE(html.find("<title>Ads &amp; &lt;News&gt;</title>"), std::string::npos) << html;
  EXPECT_NE(html.find("<a href=\"http://localhost/a?b=1&amp;c=&quot;\">"), std::string::npos) << html;
}

TEST_F(MakerServerTest, WebPageWithoutLinkHasNone) {
  const HttpResponse reply = fetch("/web/page");
  EXPECT_NE(reply.body().find("<title>Test page</title>"), std::string::npos) << reply.body();
  EXPECT_EQ(reply.body().find("<a "), std::string::npos) << reply.body();
}

TEST_F(MakerServerTest, FaultEndpointsAnswerAsAsked) {
  struct Case {
    const char* pathAndQuery;
    HttpRequest::Type type;
    long status;
    const char* body;
  };
  // The rows without a query pin the defaults: status 500 for /test/status and "not a number" for
  // /test/text.
  const Case cases[] = {
      {"/test/status", HttpRequest::Type::Get, 500, "status 500"},
      {"/test/status?code=404", HttpRequest::Type::Post, 404, "status 404"},
      {"/test/slow?ms=20", HttpRequest::Type::Get, 200, "slow reply"},
      {"/test/text", HttpRequest::Type::Get, 200, "not a number"},
      {"/test/text?body=-5", HttpRequest::Type::Post, 200, "-5"},
  };
  for (const Case& c : cases) {
    const HttpResponse reply = fetch(c.pathAndQuery, c.type);
    EXPECT_EQ(reply.statusCode(), c.status) << c.pathAndQuery << ": " << reply.errorText();
    EXPECT_EQ(reply.body(), c.body) << c.pathAndQuery;
  }
}

// The index lists the routes a developer looks for, and each GET route it links answers (a POST-only one is
// tried with a POST: it may refuse the request, but it is there).
TEST_F(MakerServerTest, TheIndexListsEveryRouteAndEachAnswers) {
  HttpResponse index = fetch("/");
  ASSERT_EQ(index.statusCode(), 200);
  const std::string body = index.body();
  for (const char* path : {"/time", "/rizod/post/post_android.php", "/app/apps2.php", "/ad/top/banner.php",
                           "/ad/android/house_top/", "/test/fail"}) {
    EXPECT_NE(body.find(std::string("href=\"") + path + "\""), std::string::npos) << path << " in\n" << body;
  }
  // Captures the path and the methods listed after it. The space closing the pattern matters: for
  // "GET, POST" the first alternative, GET, is followed by a comma and fails, so the longer one is
  // matched.
  const std::regex link(R"re(<a href="([^"]*)">(GET|POST|GET, POST) )re");
  int links = 0;
  for (auto it = std::sregex_iterator(body.begin(), body.end(), link); it != std::sregex_iterator(); ++it, ++links) {
    std::string path = (*it)[1];
    // The href is HTML, so its ampersands are escaped; they have to be plain again before the path
    // is requested.
    for (std::size_t at = path.find("&amp;"); at != std::string::npos; at = path.find("&amp;"))
      path.replace(at, 5, "&");
    // A route that lists both methods is tried with GET.
    const bool postOnly = (*it)[2] == "POST";
    if (path == "/test/fail") continue;  // without a path it would set a fault for the routes after it
    HttpResponse reply = fetch(path, postOnly ? HttpRequest::Type::Post : HttpRequest::Type::Get);
    EXPECT_NE(reply.statusCode(), 404) << path;
    // Status 0 is what fetch's placeholder reply carries, so it also catches a request that was
    // never answered.
    EXPECT_NE(reply.statusCode(), 0) << path << ": " << reply.errorText();
  }
  // Without a minimum, a pattern that matched no link would pass with no route tried.
  EXPECT_GE(links, 15);
}

TEST(MakerServerProgram, ListensOnTheGivenPort) {
  int port = 0;
  {
    // The inner scope destroys the ClosedPort before the server starts; only its port number is
    // kept.
    kit::ClosedPort free;
    port = free.port();
  }
  kit::MakerServer server(kit::MakerServer::Scheme::Http, port);
  EXPECT_EQ(server.port(), port);
}

TEST(MakerServerProgram, ASecondServerOnTheSamePortFailsWithItsMessage) {
  kit::MakerServer first;
  // The first server must still be alive here to hold the port. runTool waits for the program to
  // end, so the test relies on the second one giving up.
  const tools_test::ToolRun second =
      tools_test::runTool("mirelo4-maker-server", {"--port", std::to_string(first.port())});
  EXPECT_EQ(second.exitCode, 1) << second.output;
  EXPECT_NE(second.output.find("cannot listen on 127.0.0.1:" + std::to_string(first.port())), std::string::npos)
      << second.output;
}

TEST(MakerServerProgram, BadArgumentsExitWithUsage) {
  // A missing value, a word, a port above 65535 and an unknown option. The first vector's type is
  // spelled out because the loop deduces the list's element type from it; the bare braces after it
  // give none.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--port"}, {"--port", "http"}, {"--port", "70000"}, {"--verbose"}}) {
    const tools_test::ToolRun run = tools_test::runTool("mirelo4-maker-server", arguments);
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("usage: mirelo4-maker-server [--port N]"), std::string::npos) << run.output;
  }
}

}  // namespace
