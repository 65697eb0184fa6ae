#pragma once

#include <memory>

class DesktopCommonFunction;

// The desktop's stand-in for the phone's Java side, installed for as long as this object lives: the device
// bridge (CommonFunction), the opener of outside links (through the device side, which records or opens them)
// and the factory of the desktop's game services. It removes them in the reverse order.
class DesktopDeviceSide {
 public:
  explicit DesktopDeviceSide(std::unique_ptr<DesktopCommonFunction> device);
  ~DesktopDeviceSide();
  DesktopDeviceSide(const DesktopDeviceSide&) = delete;
  DesktopDeviceSide& operator=(const DesktopDeviceSide&) = delete;

  DesktopCommonFunction& device() const { return *device_; }

 private:
  DesktopCommonFunction* device_;
};

// The end of a desktop run, for the app and the game's tests: engine::shutDown, ending the game and then
// removing this device side between the running screen's exit and the store's close.
void shutDownWithDeviceSide(std::unique_ptr<DesktopDeviceSide>& side);
