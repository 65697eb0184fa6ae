/*
 * Checks what WebViewPage reads out of a page's HTML: its title, its first link and its pictures.
 * Each page is built from a string and an address, with no network involved, and the links must
 * come back as full addresses.
 */
#include <gtest/gtest.h>

#include "engine/ui/WebViewPage.h"

namespace {

struct PageCase {
  const char* name;
  // A std::string rather than a plain pointer, since one case has zero bytes inside and gives its
  // length, 11, explicitly.
  std::string html;
  const char* title;
  const char* firstLink;
};

TEST(WebViewPage, ReadsTitleAndFirstLinkFromAnyHtml) {
  // Relative links are resolved against this address: "one" becomes /web/one beside the page,
  // while "/next" starts from the host's root.
  const char* const pageUrl = "http://127.0.0.1:8080/web/page";
  const PageCase cases[] = {
      {"plain page", "<html><head><title>Ad &amp; News</title></head><body><a href=\"/next?a=1&amp;b=2\">x</a></body>",
       "Ad & News", "http://127.0.0.1:8080/next?a=1&b=2"},
      {"upper case, spread title, single quotes", "<TITLE>\n  Big \n Title </TITLE><A HREF='http://localhost:9/x'>",
       "Big Title", "http://localhost:9/x"},
      {"look-alike tags before the link",
       "<abbr title=\"t\">a</abbr><area href=\"/no\"><a>none</a><a class=\"c\" data-href=\"/not\" href=/yes>y</a>", "",
       "http://127.0.0.1:8080/yes"},
      {"only the first link counts", "<a href=\"one\">1</a><a href=\"two\">2</a>", "", "http://127.0.0.1:8080/web/one"},
      {"no tags", "plain text", "", ""},
      {"unfinished title", "<title>Half", "Half", ""},
      {"only angle brackets", std::string(1000, '<'), "", ""},
      {"bytes that are not text", std::string("\0\xff<a href\0=", 11), "", ""},
  };
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.name);
    const engine::WebViewPage page(c.html, pageUrl);
    EXPECT_EQ(page.title(), c.title);
    EXPECT_EQ(page.firstLink(), c.firstLink);
  }
}

TEST(WebViewPage, KeepsEveryPictureWithTheLinkItLiesIn) {
  const engine::WebViewPage page(
      "<img src=\"/top.png\"><a href=\"/one\"><IMG alt='' SRC='one.png'>One</a><img src=\"\"><imgx src=\"/no\">"
      "<a href=\"http://localhost:9/two\">Two <img src=\"/a?x=1&amp;y=2\"></a><img src=\"/last.png\">",
      "http://127.0.0.1:8080/web/page");
  // Of the six tags that look like pictures, the one with an empty source and the imgx tag do not
  // count. A picture after a closing tag has an empty link again.
  ASSERT_EQ(page.pictures().size(), 4u);
  const std::pair<const char*, const char*> expected[] = {
      {"http://127.0.0.1:8080/top.png", ""},
      {"http://127.0.0.1:8080/web/one.png", "http://127.0.0.1:8080/one"},
      {"http://127.0.0.1:8080/a?x=1&y=2", "http://localhost:9/two"},
      {"http://127.0.0.1:8080/last.png", ""},
  };
  for (size_t i = 0; i < page.pictures().size(); ++i) {
    EXPECT_EQ(page.pictures()[i].source, expected[i].first) << i;
    EXPECT_EQ(page.pictures()[i].link, expected[i].second) << i;
  }
  EXPECT_EQ(page.firstLink(), "http://127.0.0.1:8080/one");
}

}  // namespace
