#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Label.h"

// A text of the game's screens: the game font, an opaque colour, placed by its anchor.
engine::RefPtr<engine::Label> makeGameLabel(const std::string& text, float fontSize, const engine::Color3B& color,
                                            const engine::Vec2& anchor, const engine::Vec2& position);
