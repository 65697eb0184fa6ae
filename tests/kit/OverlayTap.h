#pragma once

#include <string>

class DeviceOverlay;

namespace kit {

// Taps the centre of the node named `name` on the desktop device's overlay, as the app hands a click to the
// overlay before the game; the node must be there and the overlay must take the touch.
void tapOnOverlay(DeviceOverlay& overlay, const std::string& name);

}  // namespace kit
