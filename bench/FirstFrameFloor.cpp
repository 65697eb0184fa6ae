// The floor of the app's start to its first frame: a trivial SDL program that draws one frame offscreen
// with SDL's software renderer, as the headless app does, and ends.
#include <SDL.h>

#include <cstdio>

int main() {
  constexpr int kWidth = 640;
  constexpr int kHeight = 960;
  if (SDL_Init(0) != 0) return 1;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "first-frame floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_Rect box{100, 100, 200, 200};
  SDL_SetRenderDrawColor(renderer, 255, 128, 0, 255);
  SDL_RenderFillRect(renderer, &box);
  SDL_RenderPresent(renderer);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
  SDL_Quit();
  return 0;
}
