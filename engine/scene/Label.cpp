/*
 * Lays text out in a font and draws it as runs of one colour each. Changes to the text, box or
 * line settings go through updateLayout, which redoes the lines, the drawn rectangle and the
 * content size; colour changes only mark the runs as out of date. The next draw rebuilds the runs
 * if needed, tints them with the colour and opacity of the visit, and sends one text command that
 * is kept between frames.
 */
#include "engine/scene/Label.h"

#include <utility>

#include "engine/assets/FontCache.h"
#include "engine/base/Utf8.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

// The product is worked out as int, so it cannot overflow a byte: 128 * 128 / 255 gives 64, and
// 255 leaves the other value as it is.
std::uint8_t multiply(std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(a * b / 255); }

Color4B tinted(const Color3B& letter, std::uint8_t alpha, const Color3B& tint, std::uint8_t opacity) {
  return {multiply(letter.r, tint.r), multiply(letter.g, tint.g), multiply(letter.b, tint.b), multiply(alpha, opacity)};
}

}  // namespace

RefPtr<Label> Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                   const Size& dimensions, TextHAlignment alignment) {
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
  // The same text keeps its letter colours, though the layout is still redone.
  if (text != text_) letterRanges_.clear();
  text_ = text;
  updateLayout();
}

void Label::setTextColor(const Color4B& color) {
  textColor_ = color;
  runsKnown_ = false;
}

void Label::setLetterRangeColor(std::size_t first, std::size_t last, const Color3B& color) {
  if (first > last) return;
  letterRanges_.push_back({first, last, color});
  runsKnown_ = false;
}

Color3B Label::getLetterColor(std::size_t index) const {
  Color3B color(textColor_.r, textColor_.g, textColor_.b);
  // Later ranges win where they overlap; an index in no range gets the text colour, so buildRuns
  // may ask one letter past the end.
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

Font* Label::font() const {
  FontCache* fonts = FontCache::getInstance();
  // A new generation of the font cache makes the kept pointer out of date; a font that failed to
  // open is asked for again on each call.
  if (!font_ || fontGeneration_ != fonts->getGeneration()) {
    font_ = fonts->getFont(fontFile_, fontSize_);
    fontGeneration_ = fonts->getGeneration();
  }
  return font_;
}

void Label::updateLayout() {
  TextLayoutOptions options = options_;
  // A fixed box width wins over the maximum line width, which sets only the wrapping and leaves
  // boxWidth at 0.
  options.wrapWidth = options_.boxWidth > 0.0f ? options_.boxWidth : maxLineWidth_;
  Font* opened = font();
  if (opened) {
    layout_ = layOutText(text_, *opened, options);
  } else {
    // Without a font there are no lines, so draw stops early, but the label keeps its box size.
    layout_ = TextLayout{{}, Size(options.boxWidth, options.boxHeight)};
  }
  runsKnown_ = false;
  // A line's letters reach a font size either side of its baseline at most, past the box where the box is small.
  drawnRect_ = Rect(Vec2(), layout_.size);
  for (const TextLine& line : layout_.lines) {
    // With a baseline at 100 and font size 20 this covers 80 to 120.
    drawnRect_ = unionOf(drawnRect_, Rect(line.origin.x, line.origin.y - fontSize_, line.width, 2.0f * fontSize_));
  }
  // Must be called here, as setContentSize does nothing when the size stays the same, even if the
  // lines moved.
  drawnRectChanged();
  setContentSize(layout_.size);
}

void Label::draw(Renderer& renderer, const VisitState& self) {
  Font* opened = font();
  if (!opened || layout_.lines.empty()) return;
  if (!runsKnown_) buildRuns(*opened);
  if (!tintKnown_ || self.color != tint_ || self.opacity != tintOpacity_) {
    for (std::size_t i = 0; i < runColors_.size(); ++i) {
      // Tinting starts from the untinted colour each time, so tints of successive frames do not
      // multiply up.
      const Color4B& own = runColors_[i];
      command_.runs[i].color = tinted(Color3B(own.r, own.g, own.b), own.a, self.color, self.opacity);
    }
    tint_ = self.color;
    tintOpacity_ = self.opacity;
    tintKnown_ = true;
  }
  command_.transform = self.toWorld;
  renderer.drawText(command_);
}

// Each line becomes runs of letters of one colour, placed by the width of what comes before.
void Label::buildRuns(const Font& font) {
  command_.fontFile = fontFile_;
  command_.fontSize = fontSize_;
  command_.runs.clear();
  runColors_.clear();
  for (const TextLine& line : layout_.lines) {
    std::size_t runBegin = 0;
    std::size_t letter = line.firstLetter;
    // Letters are counted through the whole text, offsets in bytes within this line. For "abcd"
    // with letters 1 to 2 red, the runs are "a", "bc" placed after the width of "a", and "d" after
    // the width of "abc".
    Color3B color = getLetterColor(letter);
    for (std::size_t offset = 0; offset < line.text.size(); ++letter) {
      std::size_t next = decodeUtf8Letter(line.text, offset).next;
      Color3B following = getLetterColor(letter + 1);
      if (next == line.text.size() || color != following) {
        std::string_view before(line.text.data(), runBegin);
        Vec2 origin(line.origin.x + font.measure(before), line.origin.y);
        command_.runs.push_back({line.text.substr(runBegin, next - runBegin), origin, Color4B()});
        runColors_.push_back(Color4B(color, textColor_.a));
        runBegin = next;
      }
      color = following;
      offset = next;
    }
  }
  runsKnown_ = true;
  // The new runs hold placeholder colours until draw tints them, even when the tint itself has not
  // changed.
  tintKnown_ = false;
}

std::string Label::getDescription() const { return Node::getDescription() + " text='" + text_ + "'"; }

}  // namespace engine
