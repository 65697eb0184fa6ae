#pragma once

#include <SDL.h>

#include <vector>

namespace engine {

// Nested clip rectangles in target pixels: each push narrows drawing to its
// intersection with the clips already pushed, and a pop widens it back.
class ClipStack {
 public:
  ClipStack() { rects_.reserve(8); }

  void clear() { rects_.clear(); }
  void push(const SDL_Rect& rect);
  // More pops than pushes are ignored.
  void pop();

  // Whether any clip is in force, and whether it leaves nothing to draw in.
  bool isActive() const { return !rects_.empty(); }
  bool isEmpty() const { return isActive() && (rects_.back().w <= 0 || rects_.back().h <= 0); }
  // The clip in force; only while active.
  const SDL_Rect& top() const { return rects_.back(); }

 private:
  std::vector<SDL_Rect> rects_;
};

}  // namespace engine
