#pragma once

#include <map>
#include <string>

class Settings;

// The desktop app sends nothing off the machine unless told to: every maker server address the settings
// hold (the keys ending in _server_url that are not empty) defaults to the maker-server emulator on this
// loopback address, where `mirelo4-maker-server --port 8471` answers. A data folder's settings.json or
// MIRELO4_SETTING_<KEY> (as scripts/with-maker-server sets them) still name any server on purpose.
constexpr char kLoopbackServer[] = "http://127.0.0.1:8471";

// Those defaults over the settings' keys as they stand.
std::map<std::string, std::string> loopbackServerDefaults(const Settings& settings);

// Installs them as the settings' platform defaults.
void pointServersAtLoopback(Settings& settings);
