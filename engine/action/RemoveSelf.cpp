/*
 * Detaches the target from its parent, passing on the cleanup choice made at creation.
 */
#include "engine/action/RemoveSelf.h"

#include "engine/scene/Node.h"

namespace engine {

std::unique_ptr<RemoveSelf> RemoveSelf::create(bool cleanup) { return std::make_unique<RemoveSelf>(cleanup); }

void RemoveSelf::execute() { getTarget()->removeFromParent(cleanup_); }

}  // namespace engine
