/*
 * Opens the game's window with a renderer for it, and takes both down again. open works in a fixed
 * order: surface attributes and driver hint, window, renderer, then a query for the driver SDL
 * really chose. A failure on the way undoes what was made and returns null with the reason in
 * error. The SdlWindow object owns the window, and the renderer until takeRenderer hands it over.
 */
#include "platform/sdl/SdlWindow.h"

#include "engine/base/Log.h"

std::unique_ptr<SdlWindow> SdlWindow::open(const SdlWindowRequest& request, std::string& error) {
  const engine::GLContextAttributes& surface = request.surface;
  // SDL reads these attributes when it creates a window, so setting them after SDL_CreateWindow
  // would not change this one.
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, surface.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, surface.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, surface.blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, surface.alpha);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, surface.depth);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, surface.stencil);
  // SDL tries the named driver first and falls back to the others; the log below tells which it gave.
  if (!request.renderDriver.empty()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, request.renderDriver.c_str());

  SDL_Window* window = SDL_CreateWindow(request.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        request.width, request.height, request.flags);
  if (!window) {
    error = std::string("cannot open a window (") + SDL_GetError() + "); check the display";
    return nullptr;
  }
  std::unique_ptr<engine::SdlRenderer> renderer = engine::SdlRenderer::createForWindow(window);
  SDL_RendererInfo info{};
  if (!renderer || SDL_GetRendererInfo(SDL_GetRenderer(window), &info) != 0) {
    // The renderer draws into the window, so it goes first. It may exist here, when only the
    // driver query failed.
    renderer.reset();
    SDL_DestroyWindow(window);
    error = "cannot draw into the window; the line above says why";
    return nullptr;
  }
  std::string driver = info.name ? info.name : "";
  engine::log("render: %s", driver.c_str());
  if (!request.renderDriver.empty() && driver != request.renderDriver) {
    engine::log("render: SDL has no %s driver for this window; it draws with %s", request.renderDriver.c_str(),
                driver.c_str());
  }
  return std::unique_ptr<SdlWindow>(new SdlWindow(window, std::move(renderer), driver));
}

SdlWindow::~SdlWindow() {
  // Does nothing once takeRenderer has emptied the pointer; otherwise the renderer must go before
  // its window.
  renderer_.reset();
  SDL_DestroyWindow(window_);
}
