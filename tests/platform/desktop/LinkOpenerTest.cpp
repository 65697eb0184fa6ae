/*
 * Checks that a link is written to links.log and, when opening is allowed and the scheme is http
 * or https, also handed to a launcher. The launcher here merely stores the argument list and
 * reports success, so no browser starts, and the result of open tells whether the link was
 * launched.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "platform/desktop/LinkOpener.h"
#include "tests/kit/TempFolder.h"

namespace {

class LinkOpenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::setLogSink([](const std::string&) {});
  }
  void TearDown() override { engine::setLogSink({}); }

  LinkOpener opener(bool openInBrowser) {
    // The lambda writes to the fixture's launched list, so the opener must not outlive the
    // fixture.
    return LinkOpener(folder.path(), openInBrowser, [this](const std::vector<std::string>& argv) {
      launched.push_back(argv);
      return true;
    });
  }
  std::string record() const { return engine::FileUtils::readFile(folder.file("links.log")).value_or(""); }

  kit::TempFolder folder;
  std::vector<std::vector<std::string>> launched;
};

}  // namespace

TEST_F(LinkOpenerTest, WithoutTheFlagALinkIsRecordedAndNotOpened) {
  LinkOpener links = opener(false);
  EXPECT_FALSE(links.open("https://maker.example/page?a=1&b=2"));
  EXPECT_TRUE(launched.empty());
  EXPECT_NE(record().find(" https://maker.example/page?a=1&b=2\n"), std::string::npos) << record();
}

TEST_F(LinkOpenerTest, WithTheFlagAWebLinkGoesToTheBrowserAsOneArgument) {
  LinkOpener links = opener(true);
  // The shell characters must arrive unchanged inside a single argument, which shows that the
  // address is neither split nor expanded on its way.
  EXPECT_TRUE(links.open("https://maker.example/a;rm${IFS}-rf${IFS}~&x=$(id)"));
  EXPECT_EQ(
      launched,
      (std::vector<std::vector<std::string>>{{"xdg-open", "https://maker.example/a;rm${IFS}-rf${IFS}~&x=$(id)"}}));
}

TEST_F(LinkOpenerTest, OnlyHttpAndHttpsLinksReachTheBrowserButEveryLinkIsRecorded) {
  const struct {
    const char* url;
    bool opened;
  } cases[] = {
      {"http://maker.example/", true},
      {"HTTPS://maker.example/", true},
      {"mirelo1://", false},
      {"market://details?id=com.lorvane.mirelo2", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"--help", false},
      {"", false},
  };
  LinkOpener links = opener(true);
  for (const auto& c : cases) {
    // Cleared for each case so that the count below belongs to this link alone.
    launched.clear();
    EXPECT_EQ(links.open(c.url), c.opened) << c.url;
    EXPECT_EQ(launched.size(), c.opened ? 1u : 0u) << c.url;
  }
  std::string lines = record();
  // Eight links, the empty one included, must leave exactly eight line ends.
  EXPECT_EQ(static_cast<std::size_t>(std::count(lines.begin(), lines.end(), '\n')), std::size(cases));
}
