/*
 * Checks URL handling through three entry points: parse turns text into an optional Url, belongsTo
 * compares the parsed host with a given name, and resolve joins a reference to the address of a
 * page. The host checks parse first too, so a name that merely appears in the path, query or
 * fragment does not count as the host. Tables hold the inputs, and a failing row is named in the
 * message.
 */
#include "engine/net/Url.h"

#include <gtest/gtest.h>

namespace {

struct ParseCase {
  const char* text;
  const char* scheme;
  const char* host;
  // The port after defaults are applied: 80 for http and 443 for https where the text names none.
  int port;
  const char* path;
  const char* query;
};

TEST(Url, ParsesTheParts) {
  // The host comes back in lower case, an IPv6 host keeps its brackets and a missing path becomes
  // "/". Percent escapes stay as written.
  const ParseCase cases[] = {
      {"https://Ads.Maker.Example:8443/ad/top/banner.php?os=android&l=ja", "https", "ads.maker.example", 8443,
       "/ad/top/banner.php", "os=android&l=ja"},
      {"http://127.0.0.1/time", "http", "127.0.0.1", 80, "/time", ""},
      {"https://maker.example", "https", "maker.example", 443, "/", ""},
      {"http://[::1]:9000/web/page?title=a%20b", "http", "[::1]", 9000, "/web/page", "title=a%20b"},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.text);
    auto url = engine::Url::parse(c.text);
    // Ends the test at a row that does not parse, since the lines below dereference the optional.
    ASSERT_TRUE(url.has_value());
    EXPECT_EQ(url->scheme(), c.scheme);
    EXPECT_EQ(url->host(), c.host);
    EXPECT_EQ(url->port(), c.port);
    EXPECT_EQ(url->path(), c.path);
    EXPECT_EQ(url->query(), c.query);
  }
}

TEST(Url, TextWithoutSchemeOrHostIsNoUrl) {
  for (const char* text : {"", "/ad/top/banner.php", "maker.example/ad", "javascript:alert(1)", "http://", "no url"}) {
    EXPECT_FALSE(engine::Url::parse(text).has_value()) << text;
  }
}

struct HostCase {
  const char* url;
  const char* host;
  bool belongs;
};

TEST(Url, BelongsToAHostOnlyByItsParsedHost) {
  // A match is the same host or a subdomain cut at a dot: ads.maker.example belongs to
  // maker.example, evilmaker.example does not. Letter case and a trailing dot are ignored, and an
  // empty name matches nothing.
  const HostCase cases[] = {
      {"https://maker.example/ad", "maker.example", true},
      {"https://ads.maker.example/ad", "maker.example", true},
      {"https://MAKER.Example/ad", "maker.example", true},
      {"https://maker.example/ad", "Maker.EXAMPLE", true},
      {"https://maker.example./ad", "maker.example", true},
      {"https://maker.example:8443/ad", "maker.example", true},
      // Each of these holds the host name somewhere in its text and is still elsewhere.
      {"https://evil.test/?next=maker.example", "maker.example", false},
      {"https://evil.test/maker.example/ad", "maker.example", false},
      {"https://evil.test/#maker.example", "maker.example", false},
      {"https://maker.example.evil.test/ad", "maker.example", false},
      {"https://evilmaker.example/ad", "maker.example", false},
      {"https://maker.example@evil.test/ad", "maker.example", false},
      {"https://maker.example/ad", "ads.maker.example", false},
      {"https://maker.example/ad", "", false},
  };
  for (const HostCase& c : cases) {
    auto url = engine::Url::parse(c.url);
    ASSERT_TRUE(url.has_value()) << c.url;
    EXPECT_EQ(url->belongsTo(c.host), c.belongs) << c.url << " on " << c.host;
  }
}

TEST(Url, ResolvesLinksAgainstThePageAsABrowserDoes) {
  // The page lies in /web/, so "other?x=1" replaces "page" and "../up" climbs to the root, while a
  // lone query keeps /web/page.
  const char* const page = "http://127.0.0.1:8080/web/page?title=Ad";
  const std::pair<const char*, const char*> cases[] = {
      {"http://localhost:8080/x", "http://localhost:8080/x"},
      {"/web/page?title=Next", "http://127.0.0.1:8080/web/page?title=Next"},
      {"other?x=1", "http://127.0.0.1:8080/web/other?x=1"},
      {"../up", "http://127.0.0.1:8080/up"},
      {"//localhost:9/y", "http://localhost:9/y"},
      {"?title=Again", "http://127.0.0.1:8080/web/page?title=Again"},
  };
  for (const auto& [reference, resolved] : cases) {
    EXPECT_EQ(engine::Url::resolve(page, reference), resolved) << reference;
  }
  // A base that is no full URL gives an empty string.
  EXPECT_EQ(engine::Url::resolve("/no/base", "/x"), "");
}

}  // namespace
