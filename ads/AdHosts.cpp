#include "ads/AdHosts.h"

#include <optional>
#include <sstream>

#include "engine/net/Url.h"
#include "engine/net/WebAddress.h"
#include "services/Settings.h"

namespace {
constexpr char kAdServerKey[] = "ads_server_url";
constexpr char kImobileHostsKey[] = "ads_imobile_hosts";

// Read as a browser reads it, since a browser is what goes there: http or https only, to `host` or one
// of its subdomains, on the scheme's default port or on `configuredPort` (0: none configured).
bool loadsFrom(const std::string& url, const std::string& host, int configuredPort) {
  if (host.empty()) return false;
  const std::optional<engine::WebAddress> address = engine::WebAddress::parse(url);
  return address && engine::hostBelongsTo(address->host(), host) &&
         (address->hasDefaultPort() || address->port() == configuredPort);
}
}  // namespace

std::string adServerUrl(const std::string& pathAndQuery) {
  return Settings::getInstance()->getString(kAdServerKey) + pathAndQuery;
}

bool isAdServerUrl(const std::string& url) {
  const std::optional<engine::WebAddress> server =
      engine::WebAddress::parse(Settings::getInstance()->getString(kAdServerKey));
  return server && loadsFrom(url, server->host(), server->port());
}

bool isImobileUrl(const std::string& url) {
  std::istringstream hosts(Settings::getInstance()->getString(kImobileHostsKey));
  for (std::string host; std::getline(hosts, host, ',');) {
    if (loadsFrom(url, host, 0)) return true;
  }
  return false;
}
