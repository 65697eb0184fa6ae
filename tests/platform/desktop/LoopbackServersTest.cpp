/*
 * Checks that the desktop app's server addresses are turned to loopback unless the environment
 * names one, and that the window title follows the language. The settings and the locale manager
 * are shared objects, so the tests put them back or drop them when done.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/platform/Application.h"
#include "platform/desktop/LoopbackServers.h"
#include "platform/desktop/StartScreens.h"
#include "services/LocaleManager.h"
#include "services/Settings.h"
#include "tests/kit/Kit.h"

namespace {

class LoopbackServersTest : public testing::Test {
 protected:
  // Environment and settings both outlast a test, so the address set by one test is removed here
  // before the next.
  ~LoopbackServersTest() override {
    unsetenv("MIRELO4_SETTING_ADS_SERVER_URL");
    settings().setPlatformDefaults({}, "");
  }
  static Settings& settings() { return *Settings::getInstance(); }

  kit::Kit kit;
};

bool isLoopback(const std::string& address) { return address.rfind("http://127.0.0.1:", 0) == 0; }

// The shipped settings name hosts of the maker's; run directly, the desktop app asks none of them.
TEST_F(LoopbackServersTest, EveryServerTheShippedSettingsNameIsOnLoopback) {
  settings().reload();
  int servers = 0;
  for (const std::string& key : settings().keys()) {
    // Keys that start with _comment_ can contain _server_url too, but they hold no address to
    // check.
    if (key.find("_server_url") == std::string::npos || key.rfind("_comment_", 0) == 0) continue;
    if (!settings().getString(key).empty()) ++servers;
  }
  // Counted before the change, so the loop below cannot pass merely because there were no
  // addresses to look at.
  ASSERT_GE(servers, 4) << "the ads, check-in, promotion and lives servers";

  pointServersAtLoopback(settings());
  for (const std::string& key : settings().keys()) {
    if (key.find("_server_url") == std::string::npos || key.rfind("_comment_", 0) == 0) continue;
    const std::string address = settings().getString(key);
    EXPECT_TRUE(address.empty() || isLoopback(address)) << key << " = " << address;
  }
  EXPECT_EQ(settings().getString("time_server_url"), "") << "an empty address stays: no request at all";
}

TEST_F(LoopbackServersTest, TheEnvironmentStillNamesAServerOnPurpose) {
  // The last argument, 1, replaces a value already present in the environment.
  setenv("MIRELO4_SETTING_ADS_SERVER_URL", "http://127.0.0.1:5555", 1);
  pointServersAtLoopback(settings());
  EXPECT_EQ(settings().getString("ads_server_url"), "http://127.0.0.1:5555");
  EXPECT_EQ(settings().getString("checkin_server_url"), kLoopbackServer);
}

TEST(WindowTitle, IsTheGamesNameInItsLanguage) {
  kit::Kit kit;
  engine::Application::setCurrentLanguage(engine::kLanguageEnglish);
  // Dropping the instance after each change of language makes the next title come from one created
  // under the new language.
  LocaleManager::destroyInstance();
  EXPECT_EQ(windowTitle("splash"), "Wanderer's Meal");
  EXPECT_EQ(windowTitle("gallery"), "Wanderer's Meal: gallery");
  engine::Application::setCurrentLanguage(engine::kLanguageJapanese);
  LocaleManager::destroyInstance();
  EXPECT_EQ(windowTitle("home"), "さまよいメシ");
  LocaleManager::destroyInstance();
}

}  // namespace
