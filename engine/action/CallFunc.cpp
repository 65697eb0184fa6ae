/*
 * Wraps a function as an instant action; an empty function is skipped, because calling it would
 * throw.
 */
#include "engine/action/CallFunc.h"

namespace engine {

std::unique_ptr<CallFunc> CallFunc::create(std::function<void()> callback) {
  return std::make_unique<CallFunc>(std::move(callback));
}

void CallFunc::execute() {
  if (callback_) callback_();
}

}  // namespace engine
