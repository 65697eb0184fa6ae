#pragma once

#include <functional>
#include <memory>

namespace engine {
class Action;
class Node;
}  // namespace engine

// How the game screen's timed sequences bring elements in. An element that "shows at t" turns transparent at
// once and fully visible t seconds later with no fade; one that "fades in at t over d" stays transparent
// until t and then fades in for d seconds. `then`, if given, runs when the element is in.

// Runs `action` on `node` after `delay` seconds, then `then`.
void runAfter(engine::Node* node, float delay, std::unique_ptr<engine::Action> action, std::function<void()> then);
void showAt(engine::Node* node, float t, std::function<void()> then = nullptr);
void fadeInAt(engine::Node* node, float t, float duration, std::function<void()> then = nullptr);
