#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

// The one place configuration and secrets come from. Every key has a documented default in the assets'
// settings.json (a flat JSON object of strings); a settings.json in the writable data folder replaces
// any of them, and an environment variable MIRELO4_SETTING_<KEY> (the key upper-cased) replaces both. A
// platform may put defaults of its own between the assets' file and the data folder's.
// A member that is not a string counts as absent. Values are never logged: some are secrets.
class Settings {
 public:
  // Where a value came from, for messages that say what to change.
  struct Source {
    enum class Layer { AssetsFile, PlatformDefaults, DataFolderFile, Environment };
    Layer layer;
    std::string where;  // the file's path or the environment variable's name
  };

  // Loaded on first use.
  static Settings* getInstance();

  // Reads the layers again (tests change the files and the environment between cases).
  void reload();
  // Replaces the assets' values of these keys, under the data folder's file and the environment; `where`
  // names them in messages. Reloads.
  void setPlatformDefaults(std::map<std::string, std::string> defaults, const std::string& where);
  // Every key some layer holds, in order.
  std::vector<std::string> keys() const;

  // The value, or "" with one log line when no layer has the key.
  std::string getString(const std::string& key) const;
  bool has(const std::string& key) const { return values_.count(key) != 0; }
  // The layer that gave the key its value; nothing when no layer has it.
  std::optional<Source> sourceOf(const std::string& key) const;
  // Where the assets' settings.json is, or would be.
  std::string assetsFile() const;

 private:
  Settings() = default;

  std::map<std::string, std::string> values_;
  std::map<std::string, Source> sources_;
  std::map<std::string, std::string> platformDefaults_;
  std::string platformDefaultsWhere_;
};
