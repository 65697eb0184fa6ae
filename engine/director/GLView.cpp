/*
 * Keeps the relation between the surface in pixels, with y down from the top, and the design area
 * in points, with y up from the bottom. Each accepted frame size or design resolution recomputes
 * the scale and the design size together. Touches are converted with them and handed to the
 * director's dispatcher; keys pass straight through.
 */
#include "engine/director/GLView.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/EventDispatcher.h"

namespace engine {

RefPtr<GLView> GLView::create(const std::string& name) { return makeRef<GLView>(name); }

void GLView::setFrameSize(const Size& pixels) {
  // A zero side could make the scale zero, and toDesignPoint divides by the scale.
  if (pixels.width <= 0.0f || pixels.height <= 0.0f) {
    log("GLView: ignoring frame size %.0f x %.0f; the platform must report a surface with both sides above 0",
        pixels.width, pixels.height);
    return;
  }
  frameSize_ = pixels;
  updateDesignSize();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
  if (width <= 0.0f || height <= 0.0f) {
    log("GLView: ignoring design resolution %.0f x %.0f; both sides must be above 0", width, height);
    return;
  }
  requestedDesignSize_ = Size(width, height);
  policy_ = policy;
  hasDesignResolution_ = true;
  updateDesignSize();
}

// The policy's side keeps the requested length and the other follows the frame's shape. A 1080 x
// 1920 frame with 540 x 800 requested gives scale 2 and 540 x 960 under FixedWidth, otherwise
// scale 2.4 and 450 x 800.
void GLView::updateDesignSize() {
  if (!hasDesignResolution_) {
    designSize_ = frameSize_;
    scaleX_ = scaleY_ = 1.0f;
    return;
  }
  float scale = policy_ == ResolutionPolicy::FixedWidth ? frameSize_.width / requestedDesignSize_.width
                                                        : frameSize_.height / requestedDesignSize_.height;
  scaleX_ = scaleY_ = scale;
  designSize_ = policy_ == ResolutionPolicy::FixedWidth ? Size(requestedDesignSize_.width, frameSize_.height / scale)
                                                        : Size(frameSize_.width / scale, requestedDesignSize_.height);
}

void GLView::setDpi(float dpi) {
  if (dpi <= 0.0f) {
    log("GLView: ignoring a density of %.1f dpi; the platform must report one above 0", dpi);
    return;
  }
  dpi_ = dpi;
}

// Flips y before scaling: at frame height 1920 and scale 2, pixel (100, 0) becomes point (50,
// 960).
Vec2 GLView::toDesignPoint(const Vec2& framePixel) const {
  return {framePixel.x / scaleX_, (frameSize_.height - framePixel.y) / scaleY_};
}

// The inverse of toDesignPoint: it scales first and then flips, since the frame height is in
// pixels.
Vec2 GLView::toFramePixel(const Vec2& designPoint) const {
  return {designPoint.x * scaleX_, frameSize_.height - designPoint.y * scaleY_};
}

// Finger ids pass unchanged; the dispatcher uses them to match later moves and lifts to the touch
// that began.
std::vector<TouchPoint> GLView::toDesignPoints(const std::vector<TouchPoint>& framePixels) const {
  std::vector<TouchPoint> points;
  for (const TouchPoint& pixel : framePixels) points.push_back({pixel.id, toDesignPoint(pixel.position)});
  return points;
}

void GLView::handleTouchesBegan(const std::vector<TouchPoint>& framePixels) {
  Director::getInstance()->getEventDispatcher()->touchesBegan(toDesignPoints(framePixels));
}

void GLView::handleTouchesMoved(const std::vector<TouchPoint>& framePixels) {
  Director::getInstance()->getEventDispatcher()->touchesMoved(toDesignPoints(framePixels));
}

void GLView::handleTouchesEnded(const std::vector<TouchPoint>& framePixels) {
  Director::getInstance()->getEventDispatcher()->touchesEnded(toDesignPoints(framePixels));
}

void GLView::handleTouchesCancelled(const std::vector<TouchPoint>& framePixels) {
  Director::getInstance()->getEventDispatcher()->touchesCancelled(toDesignPoints(framePixels));
}

void GLView::handleKeyReleased(KeyCode key) { Director::getInstance()->getEventDispatcher()->keyReleased(key); }

}  // namespace engine
