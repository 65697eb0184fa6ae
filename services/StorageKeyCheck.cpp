/*
 * Decides whether the configured storage key can read what the store already holds, and words the
 * problem for the user when it cannot. The checks run from cheap to costly: is there a key, is it
 * empty, does it decipher a stored value. The layer that supplied the key chooses the advice, so
 * the message points at the file or variable to change. The store is only read here.
 */
#include "services/StorageKeyCheck.h"

#include <string>

#include "engine/platform/KeyValueStore.h"
#include "services/DataEncryptor.h"
#include "services/DataManager.h"
#include "services/Settings.h"

namespace {
// Gives a clause without a full stop, since the callers place it mid-message and add the stop
// themselves.
std::string howToFix(const Settings::Source& source) {
  switch (source.layer) {
    case Settings::Source::Layer::AssetsFile:
      return "restore " + source.where + " from the repository's assets/settings.json";
    case Settings::Source::Layer::PlatformDefaults:
      return "remove \"storage_key\" from " + source.where;
    case Settings::Source::Layer::DataFolderFile:
      return "remove \"storage_key\" from " + source.where + " or set it back to the key the progress was saved with";
    case Settings::Source::Layer::Environment:
      return "unset " + source.where + " or set it back to the key the progress was saved with";
  }
  return "";
}

std::string leftAsItIs(const engine::KeyValueStore& store) {
  return "The progress in " + store.path() + " is left as it is.";
}
}  // namespace

std::optional<std::string> storageKeyProblem(const engine::KeyValueStore& store) {
  Settings* settings = Settings::getInstance();
  const std::optional<Settings::Source> source = settings->sourceOf(DataManager::kStorageKeySetting);
  if (!source) {
    const std::string file = settings->assetsFile();
    return "there is no storage key to read the saved progress with: the settings file " + file +
           " is missing, cut short or without \"storage_key\"; restore it from the repository's "
           "assets/settings.json. " +
           leftAsItIs(store);
  }
  const std::string key = settings->getString(DataManager::kStorageKeySetting);
  // A key can be present and still empty, for example through an environment variable set to
  // nothing, so this case names its source.
  if (key.empty()) {
    return "the storage key set in " + source->where + " is empty, so the saved progress cannot be read; " +
           howToFix(*source) + ". " + leftAsItIs(store);
  }

  DataEncryptor* cipher = DataEncryptor::getInstance();
  int enciphered = 0;
  for (const std::string& entry : store.keys()) {
    const std::string text = store.getStringForKey(entry, "");
    // Values that are not enciphered say nothing about the key and are left out of the count.
    if (!cipher->isEnciphered(text)) continue;
    // One value read is enough: with its own key every enciphered value reads, with another key none does.
    if (!cipher->decrypt(text, key).empty()) return std::nullopt;
    ++enciphered;
  }
  // A store without enciphered values accepts any non-empty key. Otherwise the loop has tried them
  // all: three failures give "none of the 3 saved values".
  if (enciphered == 0) return std::nullopt;
  return "the storage key set in " + source->where + " reads none of the " + std::to_string(enciphered) +
         " saved values: the progress was saved with another key; " + howToFix(*source) + ". " + leftAsItIs(store);
}
