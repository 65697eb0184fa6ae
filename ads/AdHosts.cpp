#include "ads/AdHosts.h"

#include <optional>
#include <sstream>

#include "engine/net/Url.h"
#include "services/Settings.h"

namespace {
constexpr char kAdServerKey[] = "ads_server_url";
constexpr char kImobileHostsKey[] = "ads_imobile_hosts";

bool belongsTo(const std::string& url, const std::string& host) {
  if (host.empty()) return false;
  const std::optional<engine::Url> parsed = engine::Url::parse(url);
  return parsed && parsed->belongsTo(host);
}
}  // namespace

std::string adServerUrl(const std::string& pathAndQuery) {
  return Settings::getInstance()->getString(kAdServerKey) + pathAndQuery;
}

bool isAdServerUrl(const std::string& url) {
  const std::optional<engine::Url> server = engine::Url::parse(Settings::getInstance()->getString(kAdServerKey));
  return server && belongsTo(url, server->host());
}

bool isImobileUrl(const std::string& url) {
  std::istringstream hosts(Settings::getInstance()->getString(kImobileHostsKey));
  for (std::string host; std::getline(hosts, host, ',');) {
    if (belongsTo(url, host)) return true;
  }
  return false;
}
