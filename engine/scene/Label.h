#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/render/RenderCommands.h"
#include "engine/scene/Node.h"
#include "engine/scene/TextLayout.h"

namespace engine {

class Font;

// Text in a TrueType font, laid out with the font's real metrics (so sizes are right
// in every backend): line breaks, wrapping, alignment, line height and colours for
// ranges of letters. Its content size is the laid-out text's, or its dimensions.
class Label : public Node {
 public:
  // `dimensions` (0 for either side: as the text needs) fixes the box the text is
  // wrapped and aligned in.
  static RefPtr<Label> createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                     const Size& dimensions = Size(), TextHAlignment alignment = TextHAlignment::LEFT);

  Label(std::string fontFile, float fontSize);

  // Setting another text clears the letter-range colours, which belong to the old one.
  void setString(const std::string& text);
  const std::string& getString() const { return text_; }

  const std::string& getFontFile() const { return fontFile_; }
  float getFontSize() const { return fontSize_; }

  // The colour of the letters (white at first); the node's colour and opacity tint it.
  void setTextColor(const Color4B& color);
  const Color4B& getTextColor() const { return textColor_; }
  // Letters `first` to `last`, both included, counted from 0 in UTF-8 letters of the
  // whole text (line breaks count as letters), in `color`.
  void setLetterRangeColor(std::size_t first, std::size_t last, const Color3B& color);
  // The colour letter `index` is drawn in, before the node's tint.
  Color3B getLetterColor(std::size_t index) const;

  void setHorizontalAlignment(TextHAlignment alignment);
  TextHAlignment getHorizontalAlignment() const { return options_.alignment; }
  // The text box: lines wrap at its width, are aligned in it and start at its top.
  void setDimensions(float width, float height);
  Size getDimensions() const { return {options_.boxWidth, options_.boxHeight}; }
  // Dimensions of this width and a height that fits the text.
  void setWidth(float width) { setDimensions(width, 0.0f); }
  // Lines wrap at this width, but the label is only as wide as its widest line.
  void setMaxLineWidth(float width);
  float getMaxLineWidth() const { return maxLineWidth_; }
  // From one line's top to the next; 0 for the font's own spacing.
  void setLineHeight(float height);
  float getLineHeight() const;

  const TextLayout& getLayout() const { return layout_; }
  std::size_t getStringNumLines() const { return layout_.lines.size(); }

  void draw(Renderer& renderer, const VisitState& self) override;
  std::string getDescription() const override;

 protected:
  Rect getDrawnRect() const override { return drawnRect_; }

 private:
  struct LetterRange {
    std::size_t first;
    std::size_t last;
    Color3B color;
  };

  Font* font() const;
  void updateLayout();
  // The draw command's runs, letters of one colour each, in their untinted colours.
  void buildRuns(const Font& font);

  std::string fontFile_;
  float fontSize_;
  std::string text_;
  Color4B textColor_;
  std::vector<LetterRange> letterRanges_;
  TextLayoutOptions options_;
  float maxLineWidth_ = 0.0f;
  TextLayout layout_;
  Rect drawnRect_;

  // Kept from frame to frame until the text, its colours or its layout change.
  mutable Font* font_ = nullptr;
  mutable std::uint64_t fontGeneration_ = 0;
  TextCommand command_;
  std::vector<Color4B> runColors_;
  bool runsKnown_ = false;
  bool tintKnown_ = false;
  Color3B tint_;
  std::uint8_t tintOpacity_ = 255;
};

}  // namespace engine
