#pragma once

#include <cstdint>
#include <memory>

#include "engine/action/ActionInterval.h"

namespace engine {

// Fades the target's own opacity from its value at the start to `opacity`, ending on
// it exactly.
class FadeTo : public ActionInterval {
 public:
  static std::unique_ptr<FadeTo> create(float duration, std::uint8_t opacity);
  FadeTo(float duration, std::uint8_t opacity) : ActionInterval(duration), to_(opacity) {}

  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  std::uint8_t from_ = 0;
  std::uint8_t to_;
};

// Fades to fully opaque.
class FadeIn : public FadeTo {
 public:
  static std::unique_ptr<FadeIn> create(float duration);
  explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

// Fades to fully transparent.
class FadeOut : public FadeTo {
 public:
  static std::unique_ptr<FadeOut> create(float duration);
  explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

}  // namespace engine
