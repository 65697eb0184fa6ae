#pragma once

#include <memory>

namespace engine {

class Renderer;
class Scene;

// How one scene gives way to another over a duration. The director runs the
// lifecycle of both scenes; a transition only says how the pair looks as progress
// goes from 0 to 1, and puts the incoming scene back as it found it when it ends.
class Transition {
 public:
  virtual ~Transition() = default;
  Transition(const Transition&) = delete;
  Transition& operator=(const Transition&) = delete;

  float getDuration() const { return duration_; }

  // Both scenes stay alive (the director holds them) from begin to end.
  virtual void begin(Scene* outgoing, Scene* incoming);
  virtual void update(float progress) { progress_ = progress; }
  virtual void visit(Renderer& renderer) = 0;
  virtual void end() {}

 protected:
  explicit Transition(float duration);

  Scene* outgoing() const { return outgoing_; }
  Scene* incoming() const { return incoming_; }
  float progress() const { return progress_; }

 private:
  float duration_;
  Scene* outgoing_ = nullptr;
  Scene* incoming_ = nullptr;
  float progress_ = 0.0f;
};

}  // namespace engine
