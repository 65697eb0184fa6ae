/*
 * Checks how the current language is chosen and how a URL is handed to the platform. A locale
 * string is reduced to a language code, and the environment supplies that string unless a language
 * was set explicitly. The explicit language, the URL opener and the log sink are reached through
 * static or free functions and outlast a single test, so the tests undo what they set.
 */
#include "engine/platform/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"

using engine::Application;

namespace {
// Sets the three locale variables for one test and puts back what was there before.
class LocaleEnvironment {
 public:
  LocaleEnvironment() {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      // An unset variable is saved as nullopt and an empty one as "", so the destructor can
      // restore the two differently. The text is copied because the pointer from getenv may not
      // survive later changes to the environment.
      saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
      unsetenv(name);
    }
  }
  ~LocaleEnvironment() {
    for (const auto& [name, value] : saved_) {
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
    }
    // Drops a language set explicitly during the test, which would otherwise hide the environment
    // from later tests in the same process.
    Application::useEnvironmentLanguage();
  }
  void set(const char* name, const char* value) { setenv(name, value, 1); }

 private:
  static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  std::map<std::string, std::optional<std::string>> saved_;
};
}  // namespace

TEST(Application, LanguageCodeComesFromTheLanguagePartOfTheLocale) {
  // The part before "_", "-", "." or "@" decides, in either letter case, and must match whole:
  // JA_jp is Japanese, jav_ID is not. Other languages, C, POSIX and empty text fall back to
  // English.
  const struct {
    const char* locale;
    int code;
  } cases[] = {
      {"ja_JP.UTF-8", engine::kLanguageJapanese},
      {"ja", engine::kLanguageJapanese},
      {"JA_jp", engine::kLanguageJapanese},
      {"ja.eucJP", engine::kLanguageJapanese},
      {"fr_FR@euro", engine::kLanguageFrench},
      {"fr-CA", engine::kLanguageFrench},
      {"en_GB.UTF-8", engine::kLanguageEnglish},
      {"de_DE", engine::kLanguageEnglish},
      {"C.UTF-8", engine::kLanguageEnglish},
      {"POSIX", engine::kLanguageEnglish},
      {"", engine::kLanguageEnglish},
      {"jav_ID", engine::kLanguageEnglish},
  };
  for (const auto& c : cases) EXPECT_EQ(Application::languageCodeOf(c.locale), c.code) << c.locale;
}

TEST(Application, LcAllOverridesLcMessagesWhichOverridesLang) {
  LocaleEnvironment environment;
  // The variables are set from weakest to strongest and none is removed, so each new answer shows
  // an override.
  environment.set("LANG", "fr_FR.UTF-8");
  EXPECT_EQ(Application::getCurrentLanguage(), engine::kLanguageFrench);
  environment.set("LC_MESSAGES", "ja_JP.UTF-8");
  EXPECT_EQ(Application::getCurrentLanguage(), engine::kLanguageJapanese);
  environment.set("LC_ALL", "en_US.UTF-8");
  EXPECT_EQ(Application::getCurrentLanguage(), engine::kLanguageEnglish);
}

TEST(Application, EmptyVariableCountsAsUnset) {
  LocaleEnvironment environment;
  // An empty LC_ALL must not end the search, or LANG would never be reached.
  environment.set("LC_ALL", "");
  environment.set("LANG", "ja_JP.UTF-8");
  EXPECT_EQ(Application::getCurrentLanguage(), engine::kLanguageJapanese);
}

TEST(Application, NoLocaleAtAllIsEnglish) {
  LocaleEnvironment environment;
  EXPECT_EQ(Application::getCurrentLanguage(), engine::kLanguageEnglish);
}

TEST(Application, ExplicitLanguageWinsUntilDropped) {
  LocaleEnvironment environment;
  environment.set("LANG", "ja_JP.UTF-8");
  Application::setCurrentLanguage(engine::kLanguageFrench);
  EXPECT_EQ(Application::getCurrentLanguage(), engine::kLanguageFrench);
  Application::useEnvironmentLanguage();
  EXPECT_EQ(Application::getCurrentLanguage(), engine::kLanguageJapanese);
}

TEST(Application, OpenURLGoesToThePlatformsOpenerAndFailsLoudlyWithoutOne) {
  std::vector<std::string> logLines;
  engine::setLogSink([&logLines](const std::string& line) { logLines.push_back(line); });
  // No opener is installed yet, so the call returns false and logs one line naming the URL.
  EXPECT_FALSE(Application::openURL("https://maker.example/"));
  ASSERT_EQ(logLines.size(), 1u);
  EXPECT_NE(logLines[0].find("https://maker.example/"), std::string::npos);

  std::vector<std::string> opened;
  Application::setURLOpener([&opened](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  EXPECT_TRUE(Application::openURL("mirelo1://"));
  EXPECT_EQ(opened, std::vector<std::string>{"mirelo1://"});
  // The opener and the sink hold references to local vectors, so both must go before the test
  // returns.
  Application::setURLOpener({});
  engine::setLogSink({});
}
