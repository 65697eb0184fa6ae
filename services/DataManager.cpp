/*
 * Saves and loads typed values in the key/value store, either as native entries or as enciphered
 * text. With encrypt set, a value is turned into text, enciphered with storageKey_ and stored as a
 * string; loading reverses those steps and parses the text. An entry therefore has to be loaded
 * with the same encrypt flag it was saved with. A missing entry gives the caller's default, but
 * one that fails to decrypt gives empty text, which each type reads in its own way.
 */
#include "services/DataManager.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "engine/base/ClearThenDelete.h"
#include "engine/platform/KeyValueStore.h"
#include "services/DataEncryptor.h"
#include "services/Settings.h"

namespace {
DataManager* instance = nullptr;

std::string textOf(int value) { return std::to_string(value); }
std::string textOf(bool value) { return value ? "1" : "0"; }

std::string formatted(const char* format, double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}
// A float is widened to double before formatting, with 7 significant digits.
std::string textOf(float value) { return formatted("%.7g", double(value)); }
// Sixteen significant digits keep 0.1 as "0.1"; differences beyond them are lost, so 0.1 + 0.2 is
// stored as "0.3".
std::string textOf(double value) { return formatted("%.16g", value); }

// The leading signed decimal integer of the text, if there is one that fits an int.
bool readInt(const std::string& text, int& out) {
  char* end = nullptr;
  // strtol sets errno on overflow but does not clear it on success, so an older ERANGE would
  // otherwise reject a good number.
  errno = 0;
  long value = std::strtol(text.c_str(), &end, 10);
  // "12abc" reads as 12 and "abc" fails because nothing was consumed. The INT bounds matter where
  // long is wider than int: 3000000000 fits such a long but is still refused.
  if (end == text.c_str() || errno == ERANGE || value < INT_MIN || value > INT_MAX) return false;
  out = int(value);
  return true;
}

double readDouble(const std::string& text) {
  char* end = nullptr;
  double value = std::strtod(text.c_str(), &end);
  return end == text.c_str() ? 0.0 : value;
}
}  // namespace

// Looked up on each call: closeShared() and openShared() replace the store under the facade.
engine::KeyValueStore* DataManager::store() { return engine::KeyValueStore::getInstance(); }

DataManager* DataManager::getInstance() {
  if (!instance) instance = new DataManager();
  return instance;
}

void DataManager::destroyInstance() { engine::clearThenDelete(instance); }

// The key is read once, so a changed setting takes effect only in a new instance.
DataManager::DataManager() : storageKey_(Settings::getInstance()->getString(kStorageKeySetting)) {}

DataManager::~DataManager() = default;

// Only the value is enciphered; the entry's name is stored as it is.
bool DataManager::saveEncryptData(const std::string& key, const std::string& text) {
  return store()->setStringForKey(key, DataEncryptor::getInstance()->encrypt(text, storageKey_));
}

bool DataManager::saveData(const std::string& key, const std::string& value, bool encrypt) {
  if (encrypt) return saveEncryptData(key, value);
  return store()->setStringForKey(key, value);
}

// Without this overload a string literal would convert to bool and be saved as true. The pointer
// must not be null.
bool DataManager::saveData(const std::string& key, const char* value, bool encrypt) {
  return saveData(key, std::string(value), encrypt);
}

bool DataManager::saveData(const std::string& key, int value, bool encrypt) {
  if (encrypt) return saveEncryptData(key, textOf(value));
  return store()->setIntegerForKey(key, value);
}

bool DataManager::saveData(const std::string& key, float value, bool encrypt) {
  if (encrypt) return saveEncryptData(key, textOf(value));
  return store()->setFloatForKey(key, value);
}

bool DataManager::saveData(const std::string& key, double value, bool encrypt) {
  if (encrypt) return saveEncryptData(key, textOf(value));
  return store()->setDoubleForKey(key, value);
}

bool DataManager::saveData(const std::string& key, bool value, bool encrypt) {
  if (encrypt) return saveEncryptData(key, textOf(value));
  return store()->setBoolForKey(key, value);
}

// No value tells the caller to use its own default; an empty string means the stored text did not
// decrypt to anything.
std::optional<std::string> DataManager::loadDecrypted(const std::string& key, const std::string& defaultText) {
  std::string stored = store()->getStringForKey(key, defaultText);
  // An absent key reads as the default's text; so does a stored value equal to it. Neither is decrypted.
  if (stored == defaultText) return std::nullopt;
  return DataEncryptor::getInstance()->decrypt(stored, storageKey_);
}

std::string DataManager::loadData(const std::string& key, const std::string& defaultValue, bool encrypt) {
  if (!encrypt) return store()->getStringForKey(key, defaultValue);
  // The default replaces only a missing result, so a failed decryption returns the empty string.
  return loadDecrypted(key, defaultValue).value_or(defaultValue);
}

std::string DataManager::loadData(const std::string& key, const char* defaultValue, bool encrypt) {
  return loadData(key, std::string(defaultValue), encrypt);
}

int DataManager::loadData(const std::string& key, int defaultValue, bool encrypt) {
  if (!encrypt) return store()->getIntegerForKey(key, defaultValue);
  std::optional<std::string> plain = loadDecrypted(key, textOf(defaultValue));
  if (!plain) return defaultValue;
  int value;
  // Text without a usable int, including the empty text of a failed decryption, gives -1 and not
  // the default.
  return readInt(*plain, value) ? value : -1;
}

// Goes through the string overload, so 3000000000 comes back whole where the int overload would
// give -1. A missing or unreadable entry gives 0.
long long DataManager::loadDecimal(const std::string& key) {
  return std::strtoll(loadData(key, "0", true).c_str(), nullptr, 10);
}

float DataManager::loadData(const std::string& key, float defaultValue, bool encrypt) {
  if (!encrypt) return store()->getFloatForKey(key, defaultValue);
  std::optional<std::string> plain = loadDecrypted(key, textOf(defaultValue));
  // Unreadable text gives 0 here, not the default.
  return plain ? float(readDouble(*plain)) : defaultValue;
}

double DataManager::loadData(const std::string& key, double defaultValue, bool encrypt) {
  if (!encrypt) return store()->getDoubleForKey(key, defaultValue);
  std::optional<std::string> plain = loadDecrypted(key, textOf(defaultValue));
  return plain ? readDouble(*plain) : defaultValue;
}

bool DataManager::loadData(const std::string& key, bool defaultValue, bool encrypt) {
  if (!encrypt) return store()->getBoolForKey(key, defaultValue);
  std::optional<std::string> plain = loadDecrypted(key, textOf(defaultValue));
  if (!plain) return defaultValue;
  int value;
  // Any nonzero number is true, and so is text that holds no number; the default covers only the
  // missing entry.
  return readInt(*plain, value) ? value != 0 : true;
}
