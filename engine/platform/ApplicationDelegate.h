#pragma once

namespace engine {

// Bits per channel the drawing surface is asked for. SDL applies them when its window is an OpenGL one.
struct GLContextAttributes {
  int red = 8;
  int green = 8;
  int blue = 8;
  int alpha = 8;
  int depth = 24;
  int stencil = 8;
};

// What the platform's app loop tells the game about the app's life, in this order: the surface attributes
// before the surface is made, the launch once the view exists, then leaving and re-entering the foreground
// in turn for the rest of the process. Every hook runs on the main thread, between frames.
class ApplicationDelegate {
 public:
  virtual ~ApplicationDelegate() = default;

  virtual GLContextAttributes glContextAttributes() const = 0;
  // Sets the game up and runs its first scene; false ends the app (the delegate has logged why).
  virtual bool applicationDidFinishLaunching() = 0;
  // The window lost focus or was minimised (the phone: another app came to the front).
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine
