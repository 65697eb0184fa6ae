#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/FontMetrics.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {

enum class TextHAlignment { LEFT, CENTER, RIGHT };

struct TextLayoutOptions {
  // Lines longer than this wrap (0: only line breaks end lines).
  float wrapWidth = 0.0f;
  // The box the lines are placed in; 0 for as wide as the widest line or as high as
  // all lines. Lines start at the top of the box.
  float boxWidth = 0.0f;
  float boxHeight = 0.0f;
  // From one line's top to the next (0: the font's own line skip).
  float lineHeight = 0.0f;
  TextHAlignment alignment = TextHAlignment::LEFT;
};

// One line of laid-out text.
struct TextLine {
  std::string text;
  // The index of the line's first letter among all letters of the text (line breaks
  // and spaces dropped at wraps included), for colouring letters by position.
  std::size_t firstLetter = 0;
  float width = 0.0f;
  // The left end of the line's baseline, in the box (origin bottom left, y up).
  Vec2 origin;
};

struct TextLayout {
  std::vector<TextLine> lines;
  Size size;
};

// Lays out UTF-8 text: "\n" ends a line, and with a wrap width a line also breaks at
// a space (dropped) or between letters of Japanese, which has no spaces; closing marks
// such as "。" or "」" never start a line and opening ones never end one. A word wider
// than the wrap width breaks between its letters.
TextLayout layOutText(std::string_view text, const FontMetrics& font, const TextLayoutOptions& options);

}  // namespace engine
