/*
 * Picks out the settings keys that hold server addresses by their ending and maps each one in use
 * to the loopback address.
 */
#include "platform/desktop/LoopbackServers.h"

#include "services/Settings.h"

namespace {
constexpr char kServerSuffix[] = "_server_url";

bool namesAServer(const std::string& key) {
  const std::string suffix = kServerSuffix;
  // The size test comes first because the subtraction would wrap on a shorter key. The suffix has
  // 11 characters, so "time_server_url" (15) is compared from position 4.
  return key.size() > suffix.size() && key.compare(key.size() - suffix.size(), suffix.size(), suffix) == 0;
}
}  // namespace

std::map<std::string, std::string> loopbackServerDefaults(const Settings& settings) {
  std::map<std::string, std::string> defaults;
  for (const std::string& key : settings.keys()) {
    // An empty address means the request is never made (the time server's, as shipped).
    if (namesAServer(key) && !settings.getString(key).empty()) defaults[key] = kLoopbackServer;
  }
  return defaults;
}

void pointServersAtLoopback(Settings& settings) {
  settings.setPlatformDefaults(loopbackServerDefaults(settings), "the desktop's loopback defaults");
}
