/*
 * Sets up the director with a view and a renderer, then drives it in real time. Each pass drains
 * SDL's queue into the input, gives the elapsed time to the hooks and the director, and sleeps for
 * what is left of the animation interval. Both functions work on the same director singleton.
 */
#include "platform/sdl/SdlFrameLoop.h"

#include <SDL.h>

#include <algorithm>

#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/render/Renderer.h"
#include "platform/sdl/SdlInput.h"

namespace {
constexpr double kLongestStep = 0.25;
}  // namespace

void prepareFrame(int width, int height, std::unique_ptr<engine::Renderer> renderer) {
  engine::Director* director = engine::Director::getInstance();
  engine::RefPtr<engine::GLView> view = engine::GLView::create("mirelo4");
  view->setFrameSize(engine::Size(static_cast<float>(width), static_cast<float>(height)));
  director->setOpenGLView(view);
  director->setRenderer(std::move(renderer));
}

void runFrameLoop(SdlInput& input, const FrameHooks& hooks) {
  engine::Director* director = engine::Director::getInstance();
  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 previous = SDL_GetPerformanceCounter();
  bool running = true;
  while (running) {
    SDL_Event event;
    while (running && SDL_PollEvent(&event)) running = input.handle(event);
    Uint64 now = SDL_GetPerformanceCounter();
    double passed = static_cast<double>(now - previous) / ticksPerSecond;
    // now was taken before the step, so the step's own time and the delay below count towards the
    // next frame.
    previous = now;
    if (hooks.passTime) hooks.passTime(passed);
    // After a two-second stall the hooks still hear 2.0, while the director steps 0.25.
    director->step(static_cast<float>(std::min(kLongestStep, passed)));
    // When an event has ended the loop, this last frame is still stepped and its hooks still run.
    if (hooks.afterFrame && !hooks.afterFrame(passed)) break;
    // Presenting waits for the display already; this keeps the pace while nothing is drawn (background).
    double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / ticksPerSecond;
    double left = director->getAnimationInterval() - spent;
    // The cast drops the fraction: with an interval of 1/60 s and 5 ms spent, about 11.67 ms are
    // left and the delay is 11 ms.
    if (left > 0) SDL_Delay(static_cast<Uint32>(left * 1000));
  }
}
