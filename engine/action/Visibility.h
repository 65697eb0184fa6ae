#pragma once

#include <memory>

#include "engine/action/ActionInstant.h"

namespace engine {

// Makes the target visible.
class Show : public ActionInstant {
 public:
  static std::unique_ptr<Show> create();

 protected:
  void execute() override;
};

// Makes the target invisible.
class Hide : public ActionInstant {
 public:
  static std::unique_ptr<Hide> create();

 protected:
  void execute() override;
};

}  // namespace engine
