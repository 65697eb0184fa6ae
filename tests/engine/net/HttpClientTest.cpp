/*
 * Runs the HTTP client against a local server to check delivery, failure kinds, size limits and
 * request ownership. A request carries a callback and is sent together with its owner's scope; the
 * callback runs later, from a poll, and not from the send. Most tests therefore send, poll until a
 * reply is in or nothing is pending, and then look at what the owner recorded. Destroying or
 * cancelling a scope drops its outstanding replies. The plain HTTP server is shared by the suite,
 * so a fault set on it has to be taken back.
 */
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "engine/director/Director.h"
#include "engine/net/FormBody.h"
#include "engine/net/HttpClient.h"
#include "tests/kit/ClosedPort.h"
#include "tests/kit/HttpPump.h"
#include "tests/kit/MakerServer.h"

namespace engine {
// Names the failure kind in assertion messages.
void PrintTo(HttpResponse::Failure failure, std::ostream* out) {
  // Indexed by the enum's value, so the names must stay in the enum's order, and a kind added
  // there needs a name here.
  static const char* const kNames[] = {"None", "Connect", "Timeout", "Tls", "Status", "Other", "TooLarge"};
  *out << kNames[static_cast<int>(failure)];
}
}  // namespace engine

namespace {

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using Failure = engine::HttpResponse::Failure;

// An owner of requests: it keeps every reply that reaches it.
struct Listener {
  // Ends with the listener, so no reply can be delivered into a listener that is gone.
  engine::HttpRequestScope scope;
  std::vector<HttpResponse> replies;

  void send(HttpClient& client, HttpRequest request) {
    // The callback holds this listener's address, so a listener must not be moved or copied while
    // a request is pending.
    request.setCallback([this](HttpClient*, const HttpResponse& response) { replies.push_back(response); });
    client.send(request, scope);
  }
};

class HttpClientTest : public ::testing::Test {
 protected:
  // One server serves the whole suite, while each test gets a client of its own.
  static void SetUpTestSuite() { server = new kit::MakerServer(); }
  static void TearDownTestSuite() {
    delete server;
    server = nullptr;
  }

  static HttpRequest get(const std::string& pathAndQuery) {
    return HttpRequest(HttpRequest::Type::Get, server->url(pathAndQuery));
  }

  static kit::MakerServer* server;
  HttpClient client;
};

kit::MakerServer* HttpClientTest::server = nullptr;

TEST_F(HttpClientTest, ReplyReachesTheCallbackAtAPollNeverInsideSend) {
  Listener listener;
  HttpRequest request = get("/time?at=1514205000");
  request.setTag("Timestamp");
  listener.send(client, request);
  // The callback waits for a poll, so nothing can have arrived yet, however fast the server is.
  EXPECT_TRUE(listener.replies.empty());

  ASSERT_TRUE(kit::pollUntil(client, [&] { return !listener.replies.empty(); }));
  const HttpResponse& reply = listener.replies.at(0);
  EXPECT_TRUE(reply.succeeded());
  EXPECT_EQ(reply.statusCode(), 200);
  EXPECT_EQ(reply.body(), "175251230");
  EXPECT_EQ(reply.tag(), "Timestamp");
  EXPECT_EQ(reply.request().url(), request.url());
  EXPECT_TRUE(reply.errorText().empty());
  // Polling on until nothing is pending would bring out a second delivery of the same reply.
  EXPECT_TRUE(kit::pollUntilIdle(client));
  EXPECT_EQ(listener.replies.size(), 1u);
}

TEST_F(HttpClientTest, PostSendsHeadersAndBodyAsGiven) {
  Listener listener;
  HttpRequest request(HttpRequest::Type::Post, server->url("/test/inspect"));
  request.setHeaders({"Authorization: Basic YWRtaW46c2VjcmV0", "X-Mirelo4-Test: yes"});
  request.setBody(engine::FormBody().add("pn", "com.lorvane.mirelo4").add("model", "Pixel 7&id=9").str());
  listener.send(client, request);
  ASSERT_TRUE(kit::pollUntil(client, [&] { return !listener.replies.empty(); }));
  ASSERT_TRUE(listener.replies[0].succeeded()) << listener.replies[0].errorText();

  rapidjson::Document seen;
  seen.Parse(listener.replies[0].body().c_str());
  ASSERT_TRUE(seen.IsObject()) << listener.replies[0].body();
  EXPECT_STREQ(seen["method"].GetString(), "POST");
  EXPECT_STREQ(seen["headers"]["Authorization"].GetString(), "Basic YWRtaW46c2VjcmV0");
  EXPECT_STREQ(seen["headers"]["X-Mirelo4-Test"].GetString(), "yes");
  // The space, & and = inside the value are escaped, as a bare & would split it into a second
  // field.
  EXPECT_STREQ(seen["body"].GetString(), "pn=com.lorvane.mirelo4&model=Pixel%207%26id%3D9");
  // The server reads the form back into the very values that were added.
  EXPECT_STREQ(seen["params"]["model"].GetString(), "Pixel 7&id=9");
}

TEST_F(HttpClientTest, BodyBytesArriveUnchanged) {
  Listener listener;
  listener.send(client, get("/test/text?body=a%00b%FF"));
  ASSERT_TRUE(kit::pollUntil(client, [&] { return !listener.replies.empty(); }));
  // The length is given because the text holds a zero byte; built from the literal alone, the
  // string would stop after "a".
  EXPECT_EQ(listener.replies[0].body(), std::string("a\0b\xFF", 4));
}

// The status is the one the server sent, or 0 when the failure left no HTTP status to report.
struct FailureCase {
  const char* name;
  std::string url;
  std::chrono::milliseconds totalTimeout;
  Failure failure;
  long status;
};

TEST_F(HttpClientTest, FailuresAreReportedOnceWithTheirKind) {
  kit::ClosedPort closed;
  const auto usual = HttpClient::kDefaultTotalTimeout;
  // Only the first two cases get an HTTP answer. The slow page needs 3000 ms against a limit of
  // 200 ms, so it times out; the other cases fail without any reply from a page.
  const FailureCase cases[] = {
      {"server error", server->url("/test/status?code=500"), usual, Failure::Status, 500},
      {"unknown page", server->url("/no/such/page"), usual, Failure::Status, 404},
      {"slower than the total timeout", server->url("/test/slow?ms=3000"), std::chrono::milliseconds(200),
       Failure::Timeout, 0},
      {"closed port", closed.baseUrl() + "/time", usual, Failure::Connect, 0},
      {"HTTPS to a plain HTTP server", "https://127.0.0.1:" + std::to_string(server->port()) + "/time", usual,
       Failure::Tls, 0},
      {"file URL", "file:///etc/hostname", usual, Failure::Other, 0},
      {"no URL at all", "http://", usual, Failure::Other, 0},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The same client runs all the cases, so the short timeout of one must be replaced for the
    // next.
    client.setTotalTimeout(c.totalTimeout);
    Listener listener;
    listener.send(client, HttpRequest(HttpRequest::Type::Get, c.url));
    EXPECT_TRUE(listener.replies.empty());
    ASSERT_TRUE(kit::pollUntilIdle(client));
    // A failure goes through the same callback as a success, and exactly once.
    ASSERT_EQ(listener.replies.size(), 1u);
    const HttpResponse& reply = listener.replies[0];
    EXPECT_FALSE(reply.succeeded());
    EXPECT_EQ(reply.failure(), c.failure) << reply.errorText();
    EXPECT_EQ(reply.statusCode(), c.status);
    EXPECT_FALSE(reply.errorText().empty());
  }
}

struct SizeCase {
  const char* name;
  std::string pathAndQuery;
  size_t maxReplyBytes;
  bool succeeds;
};

TEST_F(HttpClientTest, AReplyOverItsSizeLimitEndsAsAFailureWithoutItsBytes) {
  const std::string text(2000, 'x');
  // A route the fault switch reaches.
  const std::string endless = "/ad/top/banner.php";
  // The fault stays on the shared server until it is switched off at the end of this test.
  server->setFault(endless, "endless");
  // The limit is inclusive: a body of 2000 bytes fails at 1999 and passes at 2000. The endless
  // cases show that the limit also ends a reply that would never finish by itself.
  const SizeCase cases[] = {
      {"a reply of a known length over the limit", "/test/text?body=" + text, 1999, false},
      {"a reply of exactly the limit", "/test/text?body=" + text, 2000, true},
      {"an endless reply, with the usual limit", endless, HttpRequest::kDefaultMaxReplyBytes, false},
      {"an endless reply, with a larger limit", endless, 3 * HttpRequest::kDefaultMaxReplyBytes, false},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Listener listener;
    HttpRequest request = get(c.pathAndQuery);
    request.setMaxReplyBytes(c.maxReplyBytes);
    listener.send(client, request);
    ASSERT_TRUE(kit::pollUntilIdle(client));
    ASSERT_EQ(listener.replies.size(), 1u);
    const HttpResponse& reply = listener.replies[0];
    EXPECT_EQ(reply.succeeded(), c.succeeds) << reply.errorText();
    if (c.succeeds) {
      EXPECT_EQ(reply.body(), text);
      continue;
    }
    EXPECT_EQ(reply.failure(), Failure::TooLarge) << reply.errorText();
    // The bytes that came in before the limit was passed are not handed on.
    EXPECT_TRUE(reply.body().empty());
    EXPECT_NE(reply.errorText().find(std::to_string(c.maxReplyBytes)), std::string::npos) << reply.errorText();
  }
  server->setFault(endless, "none");
}

TEST_F(HttpClientTest, HttpsRefusesACertificateItCannotVerify) {
  // This test needs a server of its own, because the suite's server speaks plain HTTP. Its
  // certificate cannot be verified, so the request has to end as a TLS failure with no body.
  kit::MakerServer selfSigned(kit::MakerServer::Scheme::Https);
  Listener listener;
  listener.send(client, HttpRequest(HttpRequest::Type::Get, selfSigned.url("/time")));
  ASSERT_TRUE(kit::pollUntilIdle(client));
  ASSERT_EQ(listener.replies.size(), 1u);
  EXPECT_EQ(listener.replies[0].failure(), Failure::Tls) << listener.replies[0].errorText();
  EXPECT_TRUE(listener.replies[0].body().empty());
}

TEST_F(HttpClientTest, ErrorStatusKeepsTheBody) {
  Listener listener;
  listener.send(client, get("/test/status?code=503"));
  ASSERT_TRUE(kit::pollUntilIdle(client));
  ASSERT_EQ(listener.replies.size(), 1u);
  // Unlike a reply that is too large, one with an error status still hands its body to the
  // callback.
  EXPECT_EQ(listener.replies[0].body(), "status 503");
}

// A heap object whose callback writes into itself: if a reply reached it after
// its destruction, AddressSanitizer would stop the test on a use after free.
struct Owner {
  engine::HttpRequestScope scope;
  int replies = 0;

  void send(HttpClient& client, HttpRequest request) {
    request.setCallback([this](HttpClient*, const HttpResponse&) { ++replies; });
    client.send(request, scope);
  }
};

TEST_F(HttpClientTest, ReplyForADestroyedOwnerIsDroppedWhileOthersStillArrive) {
  auto gone = std::make_unique<Owner>();
  Listener staying;
  gone->send(client, get("/test/slow?ms=50"));
  staying.send(client, get("/test/slow?ms=300"));
  // Polling once before the owner goes means its request is dropped after the client has begun
  // work on it; the next test covers an owner that goes before any poll.
  client.poll();
  gone.reset();

  // By the time the slower reply is in, the server has long answered the dropped one.
  ASSERT_TRUE(kit::pollUntil(client, [&] { return !staying.replies.empty(); }));
  EXPECT_TRUE(staying.replies[0].succeeded());
  // The dropped request must also leave the client's count, or polling until idle would never end.
  EXPECT_EQ(client.pendingCount(), 0u);
}

TEST_F(HttpClientTest, OwnerDestroyedBeforeAnyPollNeverHearsBack) {
  auto gone = std::make_unique<Owner>();
  gone->send(client, get("/time"));
  gone.reset();
  client.poll();
  EXPECT_EQ(client.pendingCount(), 0u);
}

TEST_F(HttpClientTest, OfTwoOwnersThatDestroyEachOtherOnlyTheFirstHearsBack) {
  std::unique_ptr<Owner> first = std::make_unique<Owner>();
  std::unique_ptr<Owner> second = std::make_unique<Owner>();
  int delivered = 0;
  auto sendDestroying = [&](std::unique_ptr<Owner>& self, std::unique_ptr<Owner>& other) {
    HttpRequest request = get("/time");
    Owner* owner = self.get();
    // owner is copied because that pointer is local to this helper and is gone when the callback
    // runs. other is bound to a unique_ptr of the test body, which outlives the polling, so it can
    // be captured by reference.
    request.setCallback([&, owner](HttpClient*, const HttpResponse&) {
      ++owner->replies;
      ++delivered;
      // Destroys the other owner's scope while its reply may already be waiting in the same poll;
      // that reply must then be skipped.
      other.reset();
    });
    client.send(request, owner->scope);
  };
  sendDestroying(first, second);
  sendDestroying(second, first);
  // Starting both, then giving the server a moment, lets both replies finish in one
  // poll, where the second owner is destroyed in the middle of the delivery.
  client.poll();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_TRUE(kit::pollUntilIdle(client));
  EXPECT_EQ(delivered, 1);
  // Which reply comes first is not fixed, so this only asks that exactly one of the two owners is
  // gone.
  EXPECT_NE(first == nullptr, second == nullptr);
}

TEST_F(HttpClientTest, CallbackMayDestroyItsOwnOwner) {
  // Held by a plain pointer because the callback itself deletes it.
  auto* owner = new Owner();
  HttpRequest request = get("/time");
  bool ran = false;
  request.setCallback([owner, &ran](HttpClient*, const HttpResponse&) {
    ran = true;
    // This ends the scope of the very request being delivered, so the client must not use that
    // scope once the callback returns.
    delete owner;
  });
  client.send(request, owner->scope);
  ASSERT_TRUE(kit::pollUntilIdle(client));
  EXPECT_TRUE(ran);
}

TEST_F(HttpClientTest, CancelAllDropsSentRequestsButNotLaterOnes) {
  Listener listener;
  listener.send(client, get("/time?at=0"));
  // Cancelling covers only what was sent before it; the scope stays usable for the next request.
  listener.scope.cancelAll();
  listener.send(client, get("/time?at=60"));
  ASSERT_TRUE(kit::pollUntilIdle(client));
  ASSERT_EQ(listener.replies.size(), 1u);
  // The page answers "1" for at=60 and "0" for at=0, so the body shows which of the two requests
  // got through.
  EXPECT_EQ(listener.replies[0].body(), "1");
}

TEST_F(HttpClientTest, RequestSentFromACallbackArrivesAtALaterPoll) {
  Listener listener;
  HttpRequest first = get("/time?at=0");
  // The first reply is not recorded, only the request it triggers, so the single reply counted
  // below is the second one.
  first.setCallback([&](HttpClient* from, const HttpResponse&) { listener.send(*from, get("/time?at=120")); });
  client.send(first, listener.scope);
  // Sending from inside the callback keeps the client busy, so this goes on polling until the
  // second reply has been delivered as well.
  ASSERT_TRUE(kit::pollUntilIdle(client));
  ASSERT_EQ(listener.replies.size(), 1u);
  EXPECT_EQ(listener.replies[0].body(), "2");
}

TEST_F(HttpClientTest, SharedClientIsPolledByEveryDirectorFrame) {
  engine::Director* director = engine::Director::getInstance();
  director->startAnimation();
  Listener listener;
  // Uses the shared client and not the fixture's, since it is the shared one that the director
  // polls with each frame.
  listener.send(*HttpClient::getInstance(), get("/time?at=0"));
  EXPECT_TRUE(kit::stepFramesUntil([&] { return !listener.replies.empty(); }));
  // Comes before the assertions that can leave the test early, so the director is reset in either
  // case.
  director->reset();
  ASSERT_EQ(listener.replies.size(), 1u);
  EXPECT_EQ(listener.replies[0].body(), "0");
}

TEST_F(HttpClientTest, ClientMayGoBeforeTheOwnersOfItsRequests) {
  Listener listener;
  {
    // The client is destroyed with a request still running. It must not call back while going, and
    // the listener's scope, which ends later, must cope with a client that no longer exists.
    HttpClient shortLived;
    listener.send(shortLived, get("/test/slow?ms=200"));
    shortLived.poll();
  }
  EXPECT_TRUE(listener.replies.empty());
}

}  // namespace
