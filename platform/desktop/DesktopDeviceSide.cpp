/*
 * Installs the desktop device together with the link opener and the services factory that reach
 * it. Both hold a plain pointer to the device, so they are taken away before it is.
 */
#include "platform/desktop/DesktopDeviceSide.h"

#include <string>
#include <utility>

#include "bridge/CommonFunction.h"
#include "bridge/GameServices.h"
#include "engine/platform/Application.h"
#include "engine/platform/ShutDown.h"
#include "frame/launch/GameEnd.h"
#include "platform/desktop/DesktopCommonFunction.h"
#include "platform/desktop/DesktopGameServices.h"

// The pointer is kept before the move, as CommonFunction owns the device afterwards. device_ is
// only borrowed and is good until the instance is replaced.
DesktopDeviceSide::DesktopDeviceSide(std::unique_ptr<DesktopCommonFunction> device) : device_(device.get()) {
  CommonFunction::setInstance(std::move(device));
  engine::Application::setURLOpener([device = device_](const std::string& url) { return device->openLink(url); });
  GameServices::setFactory([device = device_] { return std::make_unique<DesktopGameServices>(device->overlay()); });
}

DesktopDeviceSide::~DesktopDeviceSide() {
  GameServices::setFactory({});
  engine::Application::setURLOpener({});
  CommonFunction::setInstance(nullptr);
}

void shutDownWithDeviceSide(std::unique_ptr<DesktopDeviceSide>& side) {
  // The caller's pointer is captured by reference, so it is null once the side has been removed.
  engine::shutDown([&side] {
    // The game ends while the device is still installed, so its last calls find one.
    endGame();
    side.reset();
  });
}
