/*
 * Derives a language code on each request and passes addresses to the installed opener. An
 * explicit code wins; otherwise the locale is looked up afresh and reduced to a code, so a changed
 * locale shows at the next call. The file-level variables hold all of the state, shared by the
 * whole process and without a lock.
 */
#include "engine/platform/Application.h"

#include <cctype>
#include <cstdlib>
#include <optional>

#include "engine/base/Log.h"

namespace engine {

namespace {
// Unset is kept apart from English, whose code is 0.
std::optional<int> explicitLanguage;
Application::URLOpener urlOpener;
Application::LocaleSource localeSource;

// POSIX order: LC_ALL overrides LC_MESSAGES, which overrides LANG; an empty variable counts as unset.
std::string environmentLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return value;
  }
  return {};
}

std::string deviceLocale() {
  std::string locale = localeSource ? localeSource() : std::string();
  return locale.empty() ? environmentLocale() : locale;
}
}  // namespace

int Application::getCurrentLanguage() { return explicitLanguage ? *explicitLanguage : languageCodeOf(deviceLocale()); }

void Application::setLocaleSource(LocaleSource source) { localeSource = std::move(source); }

void Application::setCurrentLanguage(int code) { explicitLanguage = code; }

void Application::useEnvironmentLanguage() { explicitLanguage.reset(); }

int Application::languageCodeOf(const std::string& locale) {
  // The language is what comes before the territory, codeset or modifier: "ja" of "ja_JP.UTF-8@x".
  std::string language;
  for (char c : locale) {
    if (c == '_' || c == '-' || c == '.' || c == '@') break;
    // The cast keeps bytes above 0x7F from reaching tolower as negative values, which it does not
    // accept.
    language += char(std::tolower(static_cast<unsigned char>(c)));
  }
  // The whole prefix must match: "jav" reads as English.
  if (language == "ja") return kLanguageJapanese;
  if (language == "fr") return kLanguageFrench;
  return kLanguageEnglish;
}

bool Application::openURL(const std::string& url) {
  if (!urlOpener) {
    log("Application::openURL: this platform cannot open %s (no opener installed)", url.c_str());
    return false;
  }
  return urlOpener(url);
}

void Application::setURLOpener(URLOpener opener) { urlOpener = std::move(opener); }

}  // namespace engine
