#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bridge/CommonFunction.h"
#include "bridge/GameServices.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"
#include "platform/desktop/DesktopCommonFunction.h"
#include "platform/desktop/DesktopDeviceSide.h"
#include "platform/desktop/DesktopGameServices.h"
#include "tests/kit/Kit.h"

namespace {

constexpr char kPage[] = "https://maker.example/page";

bool desktopServicesMade() { return dynamic_cast<DesktopGameServices*>(GameServices::create().get()) != nullptr; }

// Left installed, a device side would answer for the next test's game (or a dead one would be called).
TEST(DesktopDeviceSide, IsTheBridgeTheLinkOpenerAndTheGameServicesOnlyWhileItLives) {
  kit::Kit kit;
  {
    DesktopDeviceSide side(std::make_unique<DesktopCommonFunction>(
        kit.dataFolder().path(), false, [](const std::vector<std::string>&) { return false; }));
    EXPECT_EQ(CommonFunction::getInstance(), &side.device());
    // Recorded, not opened: the test's device side starts no browser.
    engine::Application::openURL(kPage);
    EXPECT_TRUE(desktopServicesMade());
  }
  EXPECT_EQ(dynamic_cast<DesktopCommonFunction*>(CommonFunction::getInstance()), nullptr);
  EXPECT_FALSE(engine::Application::openURL(kPage));
  EXPECT_FALSE(desktopServicesMade());
  // The one link, while the device side lived.
  const std::string links = engine::FileUtils::readFile(kit.dataFolder().file("links.log")).value_or("");
  EXPECT_EQ(links.substr(links.find(' ') + 1), std::string(kPage) + "\n");
}

}  // namespace
