#include "engine/scene/TextLayout.h"

#include <algorithm>

#include "engine/base/Utf8.h"

namespace engine {

namespace {

// Marks that may not start a line (they stay with the letter before) and marks that
// may not end one (they stay with the letter after), as Japanese typesetting wants.
constexpr std::u32string_view kNoLineStart =
    U"、。，．・：；？！ー」』）】〉》〕｝’”…‥々ゝゞヽヾぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ,.!?)]}:;%";
constexpr std::u32string_view kNoLineEnd = U"「『（【〈《〔｛‘“([{";

bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

// Letters of scripts written without spaces: a line may break on either side of each.
bool breaksAround(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// The smallest pieces a line is filled with: a run of spaces, a word, or one letter
// of Japanese with the marks that cling to it. Offsets are bytes of the whole text.
struct Unit {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::size_t firstLetter = 0;
  bool space = false;
  bool word = false;  // later letters of the same script may join it
};

std::vector<Unit> splitIntoUnits(std::string_view text, std::size_t begin, std::size_t end, std::size_t firstLetter) {
  std::vector<Unit> units;
  bool glueNext = false;
  std::size_t letter = firstLetter;
  for (std::size_t offset = begin; offset < end; ++letter) {
    Utf8Letter decoded = decodeUtf8Letter(text.substr(0, end), offset);
    char32_t c = decoded.codePoint;
    bool space = isSpace(c);
    bool word = !space && !breaksAround(c);
    Unit* last = units.empty() ? nullptr : &units.back();
    bool joins = false;
    if (last && last->space == space) {
      joins = space || glueNext || kNoLineStart.find(c) != std::u32string_view::npos || (word && last->word);
    }
    if (joins) {
      last->end = decoded.next;
      last->word = last->word && word;
    } else {
      units.push_back({offset, decoded.next, letter, space, word});
    }
    glueNext = !space && kNoLineEnd.find(c) != std::u32string_view::npos;
    offset = decoded.next;
  }
  return units;
}

// The unit as separate letters, for a word too wide for any line.
std::vector<Unit> splitIntoLetters(std::string_view text, const Unit& unit) {
  std::vector<Unit> letters;
  std::size_t letter = unit.firstLetter;
  for (std::size_t offset = unit.begin; offset < unit.end; ++letter) {
    std::size_t next = decodeUtf8Letter(text.substr(0, unit.end), offset).next;
    letters.push_back({offset, next, letter, false, false});
    offset = next;
  }
  return letters;
}

class LineFiller {
 public:
  LineFiller(std::string_view text, const FontMetrics& font, float wrapWidth, std::vector<TextLine>& lines)
      : text_(text), font_(font), wrapWidth_(wrapWidth), lines_(lines) {}

  // Lays out one paragraph: the text between two line breaks.
  void fill(std::size_t begin, std::size_t end, std::size_t firstLetter) {
    lineBegin_ = begin;
    lineFirstLetter_ = firstLetter;
    hasContent_ = false;
    std::vector<Unit> units = splitIntoUnits(text_, begin, end, firstLetter);
    for (std::size_t i = 0; i < units.size(); ++i) {
      Unit unit = units[i];
      if (unit.space || wrapWidth_ <= 0.0f) {
        if (!unit.space) place(unit);
        continue;
      }
      if (hasContent_ && widthUpTo(unit.end) > wrapWidth_) {
        finishLine(contentEnd_);
        lineBegin_ = unit.begin;
        lineFirstLetter_ = unit.firstLetter;
      }
      if (!hasContent_ && unit.end - unit.begin > 1 && widthUpTo(unit.end) > wrapWidth_) {
        std::vector<Unit> letters = splitIntoLetters(text_, unit);
        if (letters.size() > 1) {
          units.erase(units.begin() + static_cast<std::ptrdiff_t>(i));
          units.insert(units.begin() + static_cast<std::ptrdiff_t>(i), letters.begin(), letters.end());
          --i;
          continue;
        }
      }
      place(unit);
    }
    finishLine(end);
  }

 private:
  float widthUpTo(std::size_t end) const { return font_.measure(text_.substr(lineBegin_, end - lineBegin_)); }

  void place(const Unit& unit) {
    contentEnd_ = unit.end;
    hasContent_ = true;
  }

  void finishLine(std::size_t end) {
    TextLine line;
    line.text = std::string(text_.substr(lineBegin_, end - lineBegin_));
    line.firstLetter = lineFirstLetter_;
    line.width = font_.measure(line.text);
    lines_.push_back(std::move(line));
    hasContent_ = false;
  }

  std::string_view text_;
  const FontMetrics& font_;
  float wrapWidth_;
  std::vector<TextLine>& lines_;
  std::size_t lineBegin_ = 0;
  std::size_t lineFirstLetter_ = 0;
  std::size_t contentEnd_ = 0;
  bool hasContent_ = false;
};

}  // namespace

TextLayout layOutText(std::string_view text, const FontMetrics& font, const TextLayoutOptions& options) {
  TextLayout layout;
  LineFiller filler(text, font, options.wrapWidth, layout.lines);
  std::size_t paragraphBegin = 0;
  std::size_t paragraphFirstLetter = 0;
  std::size_t letter = 0;
  for (std::size_t offset = 0; offset <= text.size(); ++letter) {
    bool atEnd = offset == text.size();
    std::size_t next = atEnd ? offset + 1 : decodeUtf8Letter(text, offset).next;
    if (atEnd || text[offset] == '\n') {
      std::size_t end = offset;
      if (end > paragraphBegin && text[end - 1] == '\r') --end;  // a Windows line break
      if (!text.empty()) filler.fill(paragraphBegin, end, paragraphFirstLetter);
      paragraphBegin = next;
      paragraphFirstLetter = letter + 1;
    }
    offset = next;
  }

  float lineHeight = options.lineHeight > 0.0f ? options.lineHeight : font.lineSkip();
  float widest = 0.0f;
  for (const TextLine& line : layout.lines) widest = std::max(widest, line.width);
  layout.size.width = options.boxWidth > 0.0f ? options.boxWidth : widest;
  float linesHeight = lineHeight * static_cast<float>(layout.lines.size());
  layout.size.height = options.boxHeight > 0.0f ? options.boxHeight : linesHeight;

  // Each line's letters sit in the middle of its line height.
  float baselineBelowTop = (lineHeight - font.ascent() - font.descent()) / 2.0f + font.ascent();
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    TextLine& line = layout.lines[i];
    float spare = layout.size.width - line.width;
    float x = options.alignment == TextHAlignment::LEFT     ? 0.0f
              : options.alignment == TextHAlignment::CENTER ? spare / 2.0f
                                                            : spare;
    line.origin = Vec2(x, layout.size.height - lineHeight * static_cast<float>(i) - baselineBelowTop);
  }
  return layout;
}

}  // namespace engine
