#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// Pictures and containers of the screens, placed as the layout gives them.

// The sprite frame `frame` with its anchor at `position` (the centre unless told).
engine::RefPtr<engine::Sprite> makePicture(const std::string& frame, const engine::Vec2& position,
                                           const engine::Vec2& anchor = {0.5f, 0.5f});
// An empty node at the origin, anchored at its bottom-left: what a dialog's parts are grouped in.
engine::RefPtr<engine::Node> makeContainer();
