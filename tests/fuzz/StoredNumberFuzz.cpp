// Arbitrary bytes as a stored value read back as a number: the store's typed readers and the
// stored-settings facade's readers (plain and through the value cipher) must never crash, and a
// text that is a plain decimal integer must read back as itself.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/base/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "services/DataManager.h"

namespace {
// "-123" or "45": the one form every reader must take exactly.
bool isPlainInteger(const std::string& text, int& value) {
  if (text.empty() || text.size() > 9) return false;
  size_t start = text[0] == '-' ? 1 : 0;
  if (start == text.size()) return false;
  for (size_t i = start; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  value = std::atoi(text.c_str());
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = [] {
    engine::setLogMuted(true);
    engine::KeyValueStore::openShared("");
    return true;
  }();
  (void)ready;
  std::string text(reinterpret_cast<const char*>(data), size);
  engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
  DataManager* values = DataManager::getInstance();

  store->setStringForKey("PLAIN", text);
  store->getBoolForKey("PLAIN", false);
  store->getFloatForKey("PLAIN", 0.0f);
  store->getDoubleForKey("PLAIN", 0.0);
  values->loadData("PLAIN", 0.5f, false);
  int readInt = store->getIntegerForKey("PLAIN", 7);

  values->saveEncryptData("SEALED", text);
  int sealedInt = values->loadData("SEALED", 7, true);
  values->loadData("SEALED", 0.5f, true);
  values->loadData("SEALED", 0.25, true);
  values->loadData("SEALED", false, true);
  if (text.find('\0') == std::string::npos && values->loadData("SEALED", std::string(), true) != text) {
    std::fprintf(stderr, "the value cipher did not give back the text it sealed\n");
    std::abort();
  }

  int expected;
  if (isPlainInteger(text, expected) && (readInt != expected || sealedInt != expected)) {
    std::fprintf(stderr, "'%s' read back as %d and %d\n", text.c_str(), readInt, sealedInt);
    std::abort();
  }
  return 0;
}
