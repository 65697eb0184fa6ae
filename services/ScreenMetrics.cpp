/*
 * Keeps one process-wide set of screen measurements, which measureScreen fills from the director
 * and screenMetrics hands out read-only.
 */
#include "services/ScreenMetrics.h"

#include "engine/director/Director.h"
#include "engine/director/GLView.h"

namespace {
ScreenMetrics& metrics() {
  static ScreenMetrics value;
  return value;
}
}  // namespace

const ScreenMetrics& screenMetrics() { return metrics(); }

void measureScreen() {
  engine::Director* director = engine::Director::getInstance();
  const engine::Size visible = director->getVisibleSize();
  const engine::Vec2 origin = director->getVisibleOrigin();
  ScreenMetrics& screen = metrics();
  screen.center = {origin.x + visible.width * 0.5f, origin.y + visible.height * 0.5f};
  // The far corner, not the extent: origin x 10 and visible width 100 give 110 here and 60 for the
  // center.
  screen.size = {origin.x + visible.width, origin.y + visible.height};
  if (engine::GLView* view = director->getOpenGLView()) screen.glSize = view->getFrameSize();
}
