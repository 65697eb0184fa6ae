// Arbitrary bytes as settings.json, in the assets and in the data folder, and as an environment
// override: reading the three layers must never crash, a key the environment overrides must read
// as the environment's text, and a key no layer has must read as empty.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "services/Settings.h"
#include "tests/fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string folder = [] {
    engine::setLogMuted(true);
    std::string made = fuzz::makeFolder();
    std::filesystem::create_directories(made + "/assets");
    std::filesystem::create_directories(made + "/data");
    engine::FileUtils::getInstance()->setAssetsRoot(made + "/assets");
    engine::FileUtils::getInstance()->setWritablePath(made + "/data");
    return made;
  }();
  // Two NULs split the input into the assets' file, the data folder's file and an override's text.
  std::string bytes(reinterpret_cast<const char*>(data), size);
  size_t first = bytes.find('\0');
  size_t second = first == std::string::npos ? std::string::npos : bytes.find('\0', first + 1);
  std::string defaults = bytes.substr(0, first);
  std::string overrides = first == std::string::npos ? "" : bytes.substr(first + 1, second - first - 1);
  std::string environment = second == std::string::npos ? "" : bytes.substr(second + 1);
  fuzz::writeBytes(folder + "/assets/settings.json", reinterpret_cast<const uint8_t*>(defaults.data()), defaults.size());
  fuzz::writeBytes(folder + "/data/settings.json", reinterpret_cast<const uint8_t*>(overrides.data()), overrides.size());
  setenv("MIRELO4_SETTING_STORAGE_KEY", environment.c_str(), 1);

  Settings* settings = Settings::getInstance();
  settings->reload();
  if (settings->has("storage_key") && settings->getString("storage_key") != environment.c_str()) {
    std::fprintf(stderr, "the environment's override did not win\n");
    std::abort();
  }
  if (!settings->has("no such setting anywhere") && !settings->getString("no such setting anywhere").empty()) {
    std::fprintf(stderr, "a missing setting was not empty\n");
    std::abort();
  }
  settings->getString("time_server_url");
  return 0;
}
