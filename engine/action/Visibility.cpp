/*
 * Sets the target's visible flag in a single step, on for Show and off for Hide.
 */
#include "engine/action/Visibility.h"

#include "engine/scene/Node.h"

namespace engine {

std::unique_ptr<Show> Show::create() { return std::make_unique<Show>(); }

void Show::execute() { getTarget()->setVisible(true); }

std::unique_ptr<Hide> Hide::create() { return std::make_unique<Hide>(); }

void Hide::execute() { getTarget()->setVisible(false); }

}  // namespace engine
