/*
 * Holds one flag for the whole process, false until it is set.
 */
#include "engine/base/BackgroundWork.h"

namespace engine {

namespace {
bool awaited = false;
}  // namespace

void setBackgroundWorkAwaited(bool value) { awaited = value; }

bool isBackgroundWorkAwaited() { return awaited; }

}  // namespace engine
