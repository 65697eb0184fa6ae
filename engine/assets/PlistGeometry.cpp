/*
 * Parses brace-and-comma geometry strings with a small scanner whose failure is sticky. Each
 * parser lists the expected pieces in order without testing them one by one, then asks finished()
 * once whether all of them fitted and nothing was left over.
 */
#include "engine/assets/PlistGeometry.h"

#include <charconv>
#include <cmath>
#include <string>

namespace engine {

namespace {

// Reads the numbers and braces of a geometry string in order, failing at the first
// character that does not fit.
class GeometryScanner {
 public:
  explicit GeometryScanner(std::string_view text) {
    for (char c : text) {
      // Only spaces and tabs go; a line break stays and makes the parse fail.
      if (c != ' ' && c != '\t') compact_ += c;
    }
  }

  bool expect(char c) {
    if (failed_ || position_ >= compact_.size() || compact_[position_] != c) return fail();
    ++position_;
    return true;
  }

  float number() {
    float value = 0.0f;
    if (failed_) return value;
    const char* begin = compact_.data() + position_;
    // Stops at the first character that is no part of the number: in "10,20}" it takes 10 and
    // leaves the comma for expect().
    auto [end, error] = std::from_chars(begin, compact_.data() + compact_.size(), value);
    if (error != std::errc() || !std::isfinite(value)) {
      fail();
      return 0.0f;
    }
    position_ += static_cast<std::size_t>(end - begin);
    return value;
  }

  // "{a,b}" as its two numbers.
  bool pair(float& first, float& second) {
    // Results are ignored here because after one failure every later step fails too, the last
    // expect() included.
    expect('{');
    first = number();
    expect(',');
    second = number();
    return expect('}');
  }

  bool finished() const { return !failed_ && position_ == compact_.size(); }

 private:
  bool fail() {
    failed_ = true;
    return false;
  }

  std::string compact_;
  std::size_t position_ = 0;
  bool failed_ = false;
};

}  // namespace

std::optional<Vec2> parsePlistPoint(std::string_view text) {
  GeometryScanner scanner(text);
  Vec2 point;
  scanner.pair(point.x, point.y);
  // Also refuses trailing text, such as "{1,2}x"; a half-filled point is never returned.
  if (!scanner.finished()) return std::nullopt;
  return point;
}

std::optional<Size> parsePlistSize(std::string_view text) {
  auto pair = parsePlistPoint(text);
  if (!pair) return std::nullopt;
  return Size(pair->x, pair->y);
}

std::optional<Rect> parsePlistRect(std::string_view text) {
  GeometryScanner scanner(text);
  Rect rect;
  scanner.expect('{');
  scanner.pair(rect.origin.x, rect.origin.y);
  scanner.expect(',');
  scanner.pair(rect.size.width, rect.size.height);
  scanner.expect('}');
  if (!scanner.finished()) return std::nullopt;
  return rect;
}

}  // namespace engine
