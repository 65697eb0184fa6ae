#pragma once

#include <string_view>

namespace engine {

// What laying out text needs of a font at one size, in design points.
class FontMetrics {
 public:
  virtual ~FontMetrics() = default;

  // The advance width of UTF-8 text on one line (it holds no line break).
  virtual float measure(std::string_view text) const = 0;
  // The font's own distance from one baseline to the next.
  virtual float lineSkip() const = 0;
  // How far the font's letters reach above and below the baseline, both positive.
  virtual float ascent() const = 0;
  virtual float descent() const = 0;
};

}  // namespace engine
