#pragma once

#include <string>
#include <vector>

namespace kit {

// The settings that hold the address of one of the maker's servers: every key of assets/settings.json ending in
// "_server_url" whose default is not empty (an empty address means "never asked" and stays so). Tests point
// them at a loopback server, or at a closed port, so that nothing leaves the machine.
std::vector<std::string> makerServerSettingKeys();

}  // namespace kit
