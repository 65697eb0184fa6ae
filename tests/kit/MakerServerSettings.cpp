/*
 * Picks setting names out of the source tree's default settings, so a new server address that
 * follows the naming is covered without a change here.
 */
#include "tests/kit/MakerServerSettings.h"

#include <rapidjson/document.h>

#include <stdexcept>

#include "engine/platform/FileUtils.h"
#include "tests/kit/TempFolder.h"

namespace kit {

std::vector<std::string> makerServerSettingKeys() {
  static const std::string kSuffix = "_server_url";
  const std::string path = sourceDir() + "/assets/settings.json";
  rapidjson::Document defaults;
  // A file that cannot be read becomes empty text, which does not parse and so ends in the throw
  // below.
  defaults.Parse(engine::FileUtils::readFile(path).value_or("").c_str());
  if (!defaults.IsObject()) throw std::runtime_error(path + " is not a JSON object; fix it first");
  std::vector<std::string> keys;
  for (const auto& member : defaults.GetObject()) {
    const std::string key = member.name.GetString();
    // The length test keeps the subtraction from wrapping on short keys and leaves out a key that
    // is the bare suffix.
    bool isAddress =
        key.size() > kSuffix.size() && key.compare(key.size() - kSuffix.size(), kSuffix.size(), kSuffix) == 0;
    if (isAddress && member.value.IsString() && member.value.GetStringLength() > 0) keys.push_back(key);
  }
  return keys;
}

}  // namespace kit
