/*
 * Builds, inverts and compares 2D affine maps and finds the box around a mapped rectangle.
 */
#include "engine/base/AffineTransform.h"

#include <algorithm>

namespace engine {

AffineTransform AffineTransform::translation(float x, float y) { return {1.0f, 0.0f, 0.0f, 1.0f, x, y}; }

AffineTransform AffineTransform::scaling(float sx, float sy) { return {sx, 0.0f, 0.0f, sy, 0.0f, 0.0f}; }

Rect AffineTransform::apply(const Rect& rect) const {
  // A turn or a negative scale can make any corner the lowest, so all four are mapped: x from 0 to
  // 2 scaled by -1 becomes -2 to 0.
  Vec2 corners[] = {apply(Vec2(rect.getMinX(), rect.getMinY())), apply(Vec2(rect.getMaxX(), rect.getMinY())),
                    apply(Vec2(rect.getMinX(), rect.getMaxY())), apply(Vec2(rect.getMaxX(), rect.getMaxY()))};
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const Vec2& corner : corners) {
    minX = std::min(minX, corner.x);
    maxX = std::max(maxX, corner.x);
    minY = std::min(minY, corner.y);
    maxY = std::max(maxY, corner.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

AffineTransform AffineTransform::inverse() const {
  float determinant = a * d - b * c;
  if (determinant == 0.0f) return identity();
  float k = 1.0f / determinant;
  // The offset is carried back through the inverted scale: a and d of 2 with tx 6 give k 0.25, a
  // 0.5 and tx -3.
  return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
}

bool AffineTransform::operator==(const AffineTransform& o) const {
  return a == o.a && b == o.b && c == o.c && d == o.d && tx == o.tx && ty == o.ty;
}

}  // namespace engine
