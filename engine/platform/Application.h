#pragma once

#include <functional>
#include <string>

namespace engine {

// The engine's language codes. Only these three are told apart; the numbers between them are kept free for
// languages the engine may learn later, and every language not listed reads as English.
enum LanguageCode : int {
  kLanguageEnglish = 0,
  kLanguageFrench = 3,
  kLanguageJapanese = 10,
};

// Facts about the running application. Its language follows the device's locale unless a code was set
// explicitly (the desktop's --lang, tests): the platform's locale source when it installed one and that
// names a locale, else the process's (LC_ALL, then LC_MESSAGES, then LANG, the first one set).
class Application {
 public:
  static int getCurrentLanguage();
  static void setCurrentLanguage(int code);
  // Drops an explicit code: the language follows the environment again.
  static void useEnvironmentLanguage();
  // The device's preferred locale ("ja_JP", "fr"), or empty when it tells none. An empty function removes it.
  using LocaleSource = std::function<std::string()>;
  static void setLocaleSource(LocaleSource source);

  // The code of a locale name or a bare language: "ja_JP.UTF-8", "ja" and "JA" give kLanguageJapanese,
  // "fr_CA" gives kLanguageFrench; "C", "POSIX", "" and every other language give kLanguageEnglish.
  static int languageCodeOf(const std::string& locale);

  // Hands an address (a web page, a store page, another app's scheme) to the platform's opener; false,
  // with one log line, when the platform installed none, else the opener's answer.
  static bool openURL(const std::string& url);
  using URLOpener = std::function<bool(const std::string& url)>;
  // Installed by the platform at start; an empty function removes it.
  static void setURLOpener(URLOpener opener);
};

}  // namespace engine
