/*
 * Builds one map of settings by writing four layers over each other, the weakest first, so the
 * last layer to hold a key decides its value. A second map is written at the same moments and
 * remembers which layer that was. reload() does all of this work; the lookups read the two maps
 * and touch no file. Setting platform defaults stores them and runs the whole reload again,
 * because they belong below the data folder's file and the environment and cannot simply be
 * written on top.
 */
#include "services/Settings.h"

#include <rapidjson/document.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {
constexpr char kFileName[] = "settings.json";
constexpr char kEnvironmentPrefix[] = "MIRELO4_SETTING_";

// Adds the string members of a JSON object to values and notes `source` as theirs; where names what the text is,
// for the log.
void mergeJson(const std::string& text, const std::string& where, const Settings::Source& source,
               std::map<std::string, std::string>& values, std::map<std::string, Settings::Source>& sources) {
  rapidjson::Document document;
  // The text is parsed whole before any member is copied, so a file cut short adds nothing and the
  // layers beneath keep their values.
  const rapidjson::ParseResult parsed = engine::parseJson(text, document);
  if (parsed.IsError()) {
    engine::log("settings: %s is not valid JSON (%s at byte %zu); its values are ignored", where.c_str(),
                engine::jsonErrorText(parsed).c_str(), parsed.Offset());
    return;
  }
  if (!document.IsObject()) {
    engine::log("settings: %s is not a JSON object of strings; its values are ignored", where.c_str());
    return;
  }
  for (const auto& member : document.GetObject()) {
    // The length is passed along so that a key or value holding a NUL character is not cut there.
    std::string key(member.name.GetString(), member.name.GetStringLength());
    if (!member.value.IsString()) {
      engine::log("settings: \"%s\" in %s is not a string; ignored", key.c_str(), where.c_str());
      // Skipping the member leaves a lower layer's string in place: {"a": 5} in the data folder
      // does not hide an "a" from the assets.
      continue;
    }
    // Both maps change together, so has() and sourceOf() agree on which keys exist.
    values[key] = std::string(member.value.GetString(), member.value.GetStringLength());
    sources[key] = source;
  }
}

// "storage_key" gives MIRELO4_SETTING_STORAGE_KEY; keys that differ only in case share one
// variable. The cast is needed because toupper is undefined for negative char values.
std::string environmentName(const std::string& key) {
  std::string name = kEnvironmentPrefix;
  for (char c : key) name += char(std::toupper(static_cast<unsigned char>(c)));
  return name;
}
}  // namespace

Settings* Settings::getInstance() {
  // The constructor is private, which rules out make_unique. reload() runs inside this static's
  // initialisation, so it must not call getInstance() itself.
  static const std::unique_ptr<Settings> instance = [] {
    std::unique_ptr<Settings> settings(new Settings());
    settings->reload();
    return settings;
  }();
  return instance.get();
}

void Settings::reload() {
  // Clearing first lets keys dropped from a file disappear. The platform defaults are kept in
  // fields of their own and survive.
  values_.clear();
  sources_.clear();
  auto* files = engine::FileUtils::getInstance();
  if (std::optional<std::string> defaults = files->getStringFromFile(kFileName)) {
    mergeJson(*defaults, "the assets' " + std::string(kFileName), {Source::Layer::AssetsFile, assetsFile()}, values_,
              sources_);
  } else {
    engine::log(
        "settings: no %s in the assets folder %s; every setting is empty until the assets root points at "
        "the game's assets/",
        kFileName, files->assetsRoot().c_str());
  }

  for (const auto& [key, value] : platformDefaults_) {
    values_[key] = value;
    sources_[key] = {Source::Layer::PlatformDefaults, platformDefaultsWhere_};
  }

  std::string overridePath = files->getWritablePath() + "/" + kFileName;
  // With an error code exists() does not throw. A missing override file is normal and stays
  // silent; one that is there but unreadable is logged.
  std::error_code ec;
  if (std::optional<std::string> overrides = engine::FileUtils::readFile(overridePath)) {
    mergeJson(*overrides, overridePath, {Source::Layer::DataFolderFile, overridePath}, values_, sources_);
  } else if (std::filesystem::exists(overridePath, ec)) {
    engine::log("settings: cannot read %s; using the defaults", overridePath.c_str());
  }

  // Only keys that a lower layer holds are looked up, so a variable cannot add a new key. A
  // variable set to nothing still counts and makes the value empty.
  for (auto& [key, value] : values_) {
    const std::string variable = environmentName(key);
    if (const char* fromEnvironment = std::getenv(variable.c_str())) {
      value = fromEnvironment;
      sources_[key] = {Source::Layer::Environment, variable};
    }
  }
}

void Settings::setPlatformDefaults(std::map<std::string, std::string> defaults, const std::string& where) {
  platformDefaults_ = std::move(defaults);
  platformDefaultsWhere_ = where;
  reload();
}

std::vector<std::string> Settings::keys() const {
  std::vector<std::string> all;
  for (const auto& entry : values_) all.push_back(entry.first);
  return all;
}

std::optional<Settings::Source> Settings::sourceOf(const std::string& key) const {
  auto found = sources_.find(key);
  if (found == sources_.end()) return std::nullopt;
  return found->second;
}

std::string Settings::assetsFile() const {
  auto* files = engine::FileUtils::getInstance();
  return files->isFileExist(kFileName) ? files->fullPathForFilename(kFileName) : files->assetsRoot() + "/" + kFileName;
}

// An empty result can also be a value that is set but empty, which is not logged; has() or
// sourceOf() tells the two apart.
std::string Settings::getString(const std::string& key) const {
  auto found = values_.find(key);
  if (found != values_.end()) return found->second;
  engine::log("settings: no setting \"%s\"; add it with a _comment_%s line to assets/settings.json", key.c_str(),
              key.c_str());
  return "";
}
