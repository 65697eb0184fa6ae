/*
 * Keeps a text with its font, box and colours, and turns them into laid-out lines and then
 * coloured runs for the renderer. Setters that affect the shape of the text end in updateLayout(),
 * which stores the lines and sets the node's content size. Colours are left out of the layout and
 * looked up letter by letter in draw(), so changing them needs no new layout. The font is fetched
 * from the font cache at each use and not held here.
 */
#include "engine/scene/Label.h"

#include <utility>

#include "engine/assets/FontCache.h"
#include "engine/base/Utf8.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

std::uint8_t multiply(std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(a * b / 255); }

Color4B tinted(const Color3B& letter, std::uint8_t alpha, const Color3B& tint, std::uint8_t opacity) {
  return {multiply(letter.r, tint.r), multiply(letter.g, tint.g), multiply(letter.b, tint.b), multiply(alpha, opacity)};
}

}  // namespace

RefPtr<Label> Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                   const Size& dimensions, TextHAlignment alignment) {
  // The options are filled in directly, before setString(), so the text is laid out once with all
  // of them.
  RefPtr<Label> label = createNode<Label>(fontFile, fontSize);
  label->options_.alignment = alignment;
  label->options_.boxWidth = dimensions.width;
  label->options_.boxHeight = dimensions.height;
  label->setString(text);
  return label;
}

Label::Label(std::string fontFile, float fontSize) : fontFile_(std::move(fontFile)), fontSize_(fontSize) {
  setAnchorPoint(Vec2(0.5f, 0.5f));
}

void Label::setString(const std::string& text) {
  if (text != text_) letterRanges_.clear();
  text_ = text;
  updateLayout();
}

void Label::setTextColor(const Color4B& color) { textColor_ = color; }

// Ranges pile up until the text changes; one with its ends reversed is ignored.
void Label::setLetterRangeColor(std::size_t first, std::size_t last, const Color3B& color) {
  if (first <= last) letterRanges_.push_back({first, last, color});
}

Color3B Label::getLetterColor(std::size_t index) const {
  Color3B color(textColor_.r, textColor_.g, textColor_.b);
  // The loop does not stop at a match, so where ranges overlap the one added last wins.
  for (const LetterRange& range : letterRanges_) {
    if (index >= range.first && index <= range.last) color = range.color;
  }
  return color;
}

void Label::setHorizontalAlignment(TextHAlignment alignment) {
  options_.alignment = alignment;
  updateLayout();
}

void Label::setDimensions(float width, float height) {
  options_.boxWidth = width;
  options_.boxHeight = height;
  updateLayout();
}

void Label::setMaxLineWidth(float width) {
  maxLineWidth_ = width;
  updateLayout();
}

void Label::setLineHeight(float height) {
  options_.lineHeight = height;
  updateLayout();
}

float Label::getLineHeight() const {
  if (options_.lineHeight > 0.0f) return options_.lineHeight;
  Font* opened = font();
  return opened ? opened->lineSkip() : 0.0f;
}

Font* Label::font() const { return FontCache::getInstance()->getFont(fontFile_, fontSize_); }

void Label::updateLayout() {
  TextLayoutOptions options = options_;
  // The box width takes precedence over the maximum line width, which counts only when the box has
  // no width.
  options.wrapWidth = options_.boxWidth > 0.0f ? options_.boxWidth : maxLineWidth_;
  Font* opened = font();
  if (opened) {
    layout_ = layOutText(text_, *opened, options);
  } else {
    // Without a font there are no lines, but the label still takes up its box.
    layout_ = TextLayout{{}, Size(options.boxWidth, options.boxHeight)};
  }
  setContentSize(layout_.size);
}

void Label::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
  Font* opened = font();
  if (!opened || layout_.lines.empty()) return;
  TextCommand command;
  command.fontFile = fontFile_;
  command.fontSize = fontSize_;
  command.transform = nodeToWorld;
  Color3B tint = getDisplayedColor();
  std::uint8_t opacity = getDisplayedOpacity();

  // Each line becomes runs of letters of one colour, placed by the width of what comes before.
  for (const TextLine& line : layout_.lines) {
    std::size_t runBegin = 0;
    // Range colours count letters over the whole text, so each line starts from its own first
    // letter; offsets are bytes within the line.
    std::size_t letter = line.firstLetter;
    for (std::size_t offset = 0; offset < line.text.size(); ++letter) {
      std::size_t next = decodeUtf8Letter(line.text, offset).next;
      // The end of the line is tested first, so a line's last run closes without looking at the
      // next letter.
      bool runEnds = next == line.text.size() || getLetterColor(letter) != getLetterColor(letter + 1);
      if (runEnds) {
        std::string_view before(line.text.data(), runBegin);
        // With letters 0 and 1 of "abcd" in another colour, "ab" goes at the line's origin and
        // "cd" is shifted right by the measured width of "ab".
        Vec2 origin(line.origin.x + opened->measure(before), line.origin.y);
        command.runs.push_back({line.text.substr(runBegin, next - runBegin), origin,
                                tinted(getLetterColor(letter), textColor_.a, tint, opacity)});
        runBegin = next;
      }
      offset = next;
    }
  }
  renderer.drawText(command);
}

std::string Label::getDescription() const { return Node::getDescription() + " text='" + text_ + "'"; }

}  // namespace engine
