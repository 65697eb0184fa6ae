/*
 * Turns an asset name into its twin for a language by inserting a suffix, with every language but
 * Japanese taking the English one.
 */
#include "services/LocalizedName.h"

#include "engine/platform/Application.h"
#include "services/LocaleManager.h"

namespace {
constexpr char kEnglishSuffix[] = "_en";
}  // namespace

std::string localizedName(const std::string& name) {
  return localizedName(name, LocaleManager::getInstance()->getLanguage());
}

std::string localizedName(const std::string& name, int language) {
  if (language == engine::kLanguageJapanese) return name;
  const std::size_t slash = name.rfind('/');
  const std::size_t dot = name.rfind('.');
  // A dot before the last slash belongs to a folder: "v1.2/icon" has no extension and becomes
  // "v1.2/icon_en".
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  if (!hasExtension) return name + kEnglishSuffix;
  return name.substr(0, dot) + kEnglishSuffix + name.substr(dot);
}
