#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/director/DesignSize.h"
#include "engine/director/GLView.h"
#include "engine/director/KeyCode.h"
#include "tests/kit/CapturedLog.h"
#include "tests/kit/PinnedNow.h"
#include "tests/kit/RecordingRenderer.h"
#include "tests/kit/TempFolder.h"

namespace engine {
class KeyValueStore;
class Node;
class Scene;
}  // namespace engine

namespace kit {

// The engine booted for one test, and the test's hands on it. On construction: the
// null renderer, a view of the given frame with the design resolution (kDesignSize), the
// assets root at the source tree's assets/ and the generated one at the build's (for
// the font) with no search paths, a fresh temporary data folder as the writable
// folder with a fresh key/value store in it, the clock pinned to kPinnedNow and log
// lines captured. On destruction all of it is undone (engine::shutDown: the director reset,
// the sound engine gone, the store closed; then the system clock and the stderr log back).
//
//   kit::Kit kit;
//   kit.run(GameScene::scene());
//   kit.tap(eatButton);
//   kit.advance(2.5);
class Kit {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;
  explicit Kit(engine::Size framePixels = engine::kDesignSize,
               engine::ResolutionPolicy policy = engine::ResolutionPolicy::FixedWidth);
  ~Kit();
  Kit(const Kit&) = delete;
  Kit& operator=(const Kit&) = delete;

  // Runs the first scene and plays one frame, so the scene has entered.
  void run(engine::RefPtr<engine::Scene> scene);
  engine::Scene* scene() const;

  // Pins the clock to this local minute of 2026 (month 1 to 12).
  static void setLocalTime(int month, int day, int hour, int minute);

  // One frame of 1/60 s; advance() plays whole frames, seconds rounded to the nearest.
  void step();
  void advance(double seconds);

  // Input at design points (converted to frame pixels and sent in through the view,
  // as the platform does). A node is tapped at the centre of its box on screen.
  void tap(const engine::Vec2& point);
  void tap(const engine::Node* node);
  void touchDown(const engine::Vec2& point, int finger = 0);
  void touchMove(const engine::Vec2& point, int finger = 0);
  void touchUp(const engine::Vec2& point, int finger = 0);
  void touchCancel(const engine::Vec2& point, int finger = 0);
  // Several fingers in one event, as a two-finger gesture begins or ends.
  void touchesDown(const std::vector<engine::Vec2>& points);
  void touchesMove(const std::vector<engine::Vec2>& points);
  void touchesUp(const std::vector<engine::Vec2>& points);
  // Down at `from`, `moves` even steps with one frame after each, up at `to`.
  void drag(const engine::Vec2& from, const engine::Vec2& to, int moves = 10);
  void releaseKey(engine::KeyCode key = engine::KeyCode::Back);

  // Nodes of the running scene, depth first in draw order, hidden ones included.
  engine::Node* find(const std::function<bool(const engine::Node&)>& matches) const;
  std::vector<engine::Node*> findAll(const std::function<bool(const engine::Node&)>& matches) const;
  engine::Node* findByName(const std::string& name) const;
  engine::Node* findByTag(int tag) const;

  // Replaces the null renderer by one that keeps the last frame's commands.
  RecordingRenderer& recordDraws();
  engine::GLView& view() const { return *view_; }
  engine::KeyValueStore& store() const;
  const TempFolder& dataFolder() const { return dataFolder_; }

  const std::vector<std::string>& logLines() const { return log_.lines(); }
  bool logged(const std::string& part) const { return log_.contains(part); }
  void clearLog() { log_.clear(); }

 private:
  void sendTouches(const std::vector<engine::Vec2>& points, int firstFinger,
                   void (engine::GLView::*handler)(const std::vector<engine::TouchPoint>&));

  // First, so that it holds every line from the start to the end of the engine's teardown.
  CapturedLog log_;
  TempFolder dataFolder_;
  std::string previousWritablePath_;
  engine::RefPtr<engine::GLView> view_;
  RecordingRenderer* recorder_ = nullptr;
};

}  // namespace kit
