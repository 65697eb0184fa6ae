/*
 * Calls the overlay's touch handlers directly, not through the game's view. A failed assertion
 * returns from this helper only, so the calling test carries on.
 */
#include "tests/kit/OverlayTap.h"

#include <gtest/gtest.h>

#include "platform/desktop/DeviceOverlay.h"
#include "tests/kit/Readback.h"

namespace kit {

void tapOnOverlay(DeviceOverlay& overlay, const std::string& name) {
  const engine::Node* node = findNamedUnder(&overlay, name);
  ASSERT_NE(node, nullptr) << "no " << name << " on the device overlay in\n" << dumpTree(&overlay);
  const engine::Vec2 centre = worldBox(node).getCenter();
  ASSERT_TRUE(overlay.touchBegan(centre)) << "the overlay did not take the touch on " << name;
  overlay.touchEnded(centre);
}

}  // namespace kit
