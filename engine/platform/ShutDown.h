#pragma once

#include <functional>

namespace engine {

// The end of a run, in the one order the desktop app and the test kits share: the running scene leaves first
// (its exit still talks to the game: listeners, ads, sound), then endGame ends what the game started above the
// engine, then the sound engine goes and the shared store closes, which the game used to its end. Ending an
// engine that has nothing left is harmless.
void shutDown(const std::function<void()>& endGame);

}  // namespace engine
