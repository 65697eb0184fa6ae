#pragma once

#include <memory>

#include "engine/action/ActionInstant.h"

namespace engine {

// Takes the target out of its parent. With cleanup (the default) its actions stop,
// this one's sequence included, so nothing after it in the sequence runs; without,
// the rest of the sequence's instant parts still run in this frame.
class RemoveSelf : public ActionInstant {
 public:
  static std::unique_ptr<RemoveSelf> create(bool cleanup = true);
  explicit RemoveSelf(bool cleanup) : cleanup_(cleanup) {}

 protected:
  void execute() override;

 private:
  bool cleanup_;
};

}  // namespace engine
