#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/base/RefPtr.h"

namespace engine {
class Label;
}

// A text of the device side's own panels: the game font, each line centred in `width` design points.
engine::RefPtr<engine::Label> overlayText(const std::string& content, float size, float width,
                                          const engine::Color4B& colour);
