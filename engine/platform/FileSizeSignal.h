#pragma once

namespace engine {

// Makes a write past the process's file-size limit (ulimit -f) fail with EFBIG instead of killing the
// process with SIGXFSZ, so the store reports it as it reports a full disk. The app's entry points call it
// once, before anything writes.
void ignoreFileSizeSignal();

}  // namespace engine
