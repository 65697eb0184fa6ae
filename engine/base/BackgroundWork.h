#pragma once

namespace engine {

// Whether a frame waits for the background work it looks in on (a sheet decoded on a worker, an
// HTTP transfer) to be done, instead of looking again next frame. Off in a window, where frames
// keep real time; on headless, where frames run as fast as the machine goes, so what arrives at
// which frame does not hang on how fast that is.
void setBackgroundWorkAwaited(bool awaited);
bool isBackgroundWorkAwaited();

}  // namespace engine
