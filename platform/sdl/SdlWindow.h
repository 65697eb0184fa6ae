#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/platform/ApplicationDelegate.h"
#include "engine/render/SdlRenderer.h"

// What a game window is made of: its title, size in pixels, SDL's window flags, the surface the game asks
// for and the render driver to draw with (SDL's name: "software", "opengl", "opengles2"; empty for SDL's best).
struct SdlWindowRequest {
  std::string title;
  int width = 0;
  int height = 0;
  Uint32 flags = SDL_WINDOW_SHOWN;
  engine::GLContextAttributes surface;
  std::string renderDriver;
};

// The game's window and the renderer drawing into it, on the desktop and on the phone. SDL's video must be
// running. The log says which render driver SDL gave ("render: opengles2"), and when it is not the one asked.
class SdlWindow {
 public:
  // Nothing, with what went wrong in `error`, when SDL can make no window or no renderer for it.
  static std::unique_ptr<SdlWindow> open(const SdlWindowRequest& request, std::string& error);
  // The renderer must be gone first (the director's reset takes it).
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // The renderer, once: the director owns it from the launch on.
  std::unique_ptr<engine::SdlRenderer> takeRenderer() { return std::move(renderer_); }
  // SDL's name of the driver drawing into the window.
  const std::string& renderDriver() const { return driver_; }
  void setTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

 private:
  SdlWindow(SDL_Window* window, std::unique_ptr<engine::SdlRenderer> renderer, std::string driver)
      : window_(window), renderer_(std::move(renderer)), driver_(std::move(driver)) {}

  SDL_Window* window_;
  std::unique_ptr<engine::SdlRenderer> renderer_;
  std::string driver_;
};
