/*
 * Ignores SIGXFSZ for the whole process, until another disposition is set.
 */
#include "engine/platform/FileSizeSignal.h"

#include <csignal>

namespace engine {

void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace engine
