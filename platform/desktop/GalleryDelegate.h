#pragma once

#include "engine/platform/ApplicationDelegate.h"

// The app's delegate for reviewing the art: it sets the view up as the game does, preloads the sprite
// sheets the splash preloads, in the same order, and runs the gallery of their frames.
class GalleryDelegate : public engine::ApplicationDelegate {
 public:
  // `firstPage` counts from 1.
  explicit GalleryDelegate(int firstPage) : firstPage_(firstPage) {}
  engine::GLContextAttributes glContextAttributes() const override { return {}; }
  bool applicationDidFinishLaunching() override;
  // Frames and sound stop while the window is away, as the game's do.
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;

 private:
  int firstPage_;
};
