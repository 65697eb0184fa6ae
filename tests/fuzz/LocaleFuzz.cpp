// Arbitrary bytes as the localisation file: loading it and every kind of look-up (texts, nested
// arrays, array sizes) must never crash, and a look-up that finds nothing gives its default.
#include <rapidjson/document.h>
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "services/LocaleManager.h"
#include "tests/fuzz/FuzzFolder.h"

namespace {
constexpr const char* kMissingKey = "NOT_A_KEY_OF_ANY_FILE";
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string assets = [] {
    engine::setLogMuted(true);
    engine::KeyValueStore::openShared("");
    engine::Application::setCurrentLanguage(engine::kLanguageJapanese);
    std::string folder = fuzz::makeFolder();
    engine::FileUtils::getInstance()->setAssetsRoot(folder);
    return folder;
  }();
  fuzz::writeBytes(assets + "/localized_ja.json", data, size);

  LocaleManager::destroyInstance();
  LocaleManager* texts = LocaleManager::getInstance();
  for (const char* key : {"TEXT_OK", "TEXT_REGIONS", "SHARE_RESULT", ""}) {
    texts->getString(key, "default");
    texts->getStringArraySize(key);
    for (const std::vector<int>& indices : {std::vector<int>{}, {0}, {1, 0}, {-1}, {2, 0, 1}, {1 << 30}}) {
      texts->getString(key, indices, "");
    }
  }
  // The file may hold the key itself (the fuzzer learns it from the comparison): only a file without it counts.
  rapidjson::Document document;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const bool unreadable = engine::parseJson(text, document).IsError();
  bool absent = unreadable || !document.IsObject() || !document.HasMember(kMissingKey);
  if (absent && texts->getString(kMissingKey, "default") != "default") {
    std::fprintf(stderr, "a missing key did not give its default\n");
    std::abort();
  }
  return 0;
}
