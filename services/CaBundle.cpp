/*
 * Picks the certificate bundle for the shared HTTP client: the setting's file first, then the
 * platform's. Having neither counts as success.
 */
#include "services/CaBundle.h"

#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "services/Settings.h"

namespace {
constexpr char kCaBundleSetting[] = "ca_bundle_file";
}  // namespace

bool useCaBundle(const std::string& platformBundleFile) {
  engine::HttpClient* client = engine::HttpClient::getInstance();
  std::string file = Settings::getInstance()->getString(kCaBundleSetting);
  if (file.empty()) file = platformBundleFile;
  if (file.empty()) {
    client->setCaBundle({});
    return true;
  }
  // A file that cannot be read and one that is empty both become empty text, so both are logged
  // and return false.
  std::string pem = engine::FileUtils::getInstance()->getStringFromFile(file).value_or("");
  if (pem.empty()) {
    engine::log(
        "https: the certificate bundle %s is not in the assets; certificates are checked against the "
        "system's bundle",
        file.c_str());
  }
  client->setCaBundle(pem);
  return !pem.empty();
}
