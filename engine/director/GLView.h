#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/director/DesignSize.h"
#include "engine/director/KeyCode.h"
#include "engine/director/Touch.h"

namespace engine {

// How the design resolution fits the frame. Fixed width keeps the design width and
// lets the height follow the frame's shape; fixed height the other way round. Either
// way the whole design area is visible and starts at (0, 0).
enum class ResolutionPolicy { FixedWidth, FixedHeight };

// The surface the game is drawn on, as the platform reports it: its frame size in
// pixels and the design resolution mapped onto it. Touches come in through here in
// frame pixels (origin top left, y down) and go on to the director in design points.
class GLView : public Ref {
 public:
  // The screen density a view reports until the platform gives its own.
  static constexpr float kDefaultDpi = 160.0f;

  // A view whose frame is the design size (kDesignSize) until the platform reports its own.
  static RefPtr<GLView> create(const std::string& name);
  explicit GLView(std::string name) : name_(std::move(name)) {}

  const std::string& getName() const { return name_; }

  void setFrameSize(const Size& pixels);
  const Size& getFrameSize() const { return frameSize_; }

  void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
  // The design size after the policy (one side as asked, the other from the frame).
  const Size& getDesignResolutionSize() const { return designSize_; }
  const Size& getVisibleSize() const { return designSize_; }
  Vec2 getVisibleOrigin() const { return {}; }
  // Frame pixels per design point.
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }

  // Frame pixels per inch, for turning distances on screen into physical ones; a value of 0 or below is
  // ignored with one log line.
  void setDpi(float dpi);
  float getDpi() const { return dpi_; }

  Vec2 toDesignPoint(const Vec2& framePixel) const;
  Vec2 toFramePixel(const Vec2& designPoint) const;

  void handleTouchesBegan(const std::vector<TouchPoint>& framePixels);
  void handleTouchesMoved(const std::vector<TouchPoint>& framePixels);
  void handleTouchesEnded(const std::vector<TouchPoint>& framePixels);
  void handleTouchesCancelled(const std::vector<TouchPoint>& framePixels);
  void handleKeyReleased(KeyCode key);

 private:
  void updateDesignSize();
  std::vector<TouchPoint> toDesignPoints(const std::vector<TouchPoint>& framePixels) const;

  std::string name_;
  Size frameSize_ = kDesignSize;
  Size requestedDesignSize_;
  ResolutionPolicy policy_ = ResolutionPolicy::FixedWidth;
  bool hasDesignResolution_ = false;
  Size designSize_ = kDesignSize;
  float scaleX_ = 1.0f;
  float scaleY_ = 1.0f;
  float dpi_ = kDefaultDpi;
};

}  // namespace engine
