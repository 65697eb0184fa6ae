#pragma once

#include <functional>
#include <memory>

#include "engine/action/ActionInstant.h"

namespace engine {

// Calls a function: how a sequence reports that it has reached its end.
class CallFunc : public ActionInstant {
 public:
  static std::unique_ptr<CallFunc> create(std::function<void()> callback);
  explicit CallFunc(std::function<void()> callback) : callback_(std::move(callback)) {}

 protected:
  void execute() override;

 private:
  std::function<void()> callback_;
};

}  // namespace engine
