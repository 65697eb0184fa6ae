#include "ads/AdHosts.h"

#include <gtest/gtest.h>

#include <string>

#include "services/Settings.h"
#include "tests/kit/Kit.h"
#include "tests/kit/TempFolder.h"

namespace {

// The maker's ad server as the settings name it: on its default port, and on one of its own.
constexpr char kPlainServer[] = "https://ads.maker.example";
constexpr char kServerWithPort[] = "https://ads.maker.example:8443";

struct HostCase {
  const char* url;
  bool plainServer;     // an ad server address with kPlainServer in the settings
  bool serverWithPort;  // the same with kServerWithPort
  bool imobile;         // an i-mobile address (the hosts of the assets' settings)
};

class AdHostsTest : public testing::Test {
 protected:
  void useServer(const std::string& server) {
    kit::writeFile(kit_.dataFolder().file("settings.json"), "{\"ads_server_url\": \"" + server + "\"}");
    Settings::getInstance()->reload();
  }
  void TearDown() override {
    kit::writeFile(kit_.dataFolder().file("settings.json"), "{}");
    Settings::getInstance()->reload();
  }

  kit::Kit kit_;
};

TEST_F(AdHostsTest, HostsAreReadAsABrowserReadsThem) {
  const HostCase cases[] = {
      {"https://ads.maker.example/ad/house/page.php", true, true, false},
      {"http://ads.maker.example/", true, true, false},
      {"https://sub.ads.maker.example/x", true, true, false},
      {"HTTPS://ADS.Maker.Example./", true, true, false},
      {"https://ads.maker.example:443/", true, true, false},
      {"https://ads%2Emaker.example/", true, true, false},
      {"https:\\\\ads.maker.example\\page", true, true, false},
      {"https:ads.maker.example/", true, true, false},
      {" https://ads.maker.example/\n", true, true, false},
      // The port the settings name, and no other.
      {"https://ads.maker.example:8443/", false, true, false},
      {"https://ads.maker.example:8080/", false, false, false},
      {"https://ads.maker.example:99999/", false, false, false},
      {"https://ads.maker.example:80a/", false, false, false},
      // User info is not the host; a backslash ends the host as a slash does.
      {"https://evil.test\\@ads.maker.example/", false, false, false},
      {"https://evil.test%5C@ads.maker.example/", true, true, false},
      {"https://ads.maker.example@evil.test/", false, false, false},
      {"https://ads.maker.example\\@evil.test/", true, true, false},
      {"https://a@b@evil.test/", false, false, false},
      {"https://evil.test/?back=https://ads.maker.example/", false, false, false},
      {"https://ads.maker.example.evil.test/", false, false, false},
      {"https://evilads.maker.example.com/", false, false, false},
      {"https://ads.maker%2Eexample%2Fx/", false, false, false},
      // Other schemes never load inside.
      {"javascript:location='https://ads.maker.example/'", false, false, false},
      {"intent://ads.maker.example/#Intent;scheme=https;end", false, false, false},
      {"data:text/html,<a href=https://ads.maker.example/>", false, false, false},
      {"ftp://ads.maker.example/", false, false, false},
      {"file://ads.maker.example/", false, false, false},
      {"//ads.maker.example/", false, false, false},
      {"", false, false, false},
      // The ad network's hosts follow the same reading, on default ports only.
      {"https://spad.imobile.example.net/ad?id=1", false, false, true},
      {"https://img.imobile.example.net/banner.png", false, false, true},
      {"https://spad.imobile.example.net:8443/", false, false, false},
      {"https://evil.test\\@spad.imobile.example.net/", false, false, false},
      {"intent://spad.imobile.example.net/", false, false, false},
  };
  for (const HostCase& c : cases) {
    SCOPED_TRACE(c.url);
    useServer(kPlainServer);
    EXPECT_EQ(isAdServerUrl(c.url), c.plainServer);
    EXPECT_EQ(isImobileUrl(c.url), c.imobile);
    useServer(kServerWithPort);
    EXPECT_EQ(isAdServerUrl(c.url), c.serverWithPort);
  }
}

}  // namespace
