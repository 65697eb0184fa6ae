/*
 * Holds the one application delegate in a function-local static, so the holder is ready whenever
 * start-up code first reaches for it.
 */
#include "frame/launch/AppMain.h"

#include <memory>

#include "engine/base/Log.h"
#include "frame/launch/AppDelegate.h"

namespace {
std::unique_ptr<AppDelegate>& delegate() {
  static std::unique_ptr<AppDelegate> made;
  return made;
}
}  // namespace

void appMain() {
  engine::log("main: native entry, making the application delegate");
  delegate() = std::make_unique<AppDelegate>();
}

AppDelegate* appDelegate() { return delegate().get(); }
