/*
 * Checks the order of multiplication, the inverse and the mapping of rectangles for 2D affine
 * maps, using numbers small enough to follow by hand.
 */
#include <gtest/gtest.h>

#include "engine/base/AffineTransform.h"

using engine::AffineTransform;
using engine::Rect;
using engine::Vec2;

TEST(AffineTransform, ProductAppliesTheRightHandMapFirst) {
  // (1, 1) is scaled to (2, 3), then moved to (12, 23).
  AffineTransform scaleThenMove = AffineTransform::translation(10, 20) * AffineTransform::scaling(2, 3);
  EXPECT_EQ(scaleThenMove.apply(Vec2(1, 1)), Vec2(12, 23));
  // Here the move comes first: (11, 21), then scaled to (22, 63).
  AffineTransform moveThenScale = AffineTransform::scaling(2, 3) * AffineTransform::translation(10, 20);
  EXPECT_EQ(moveThenScale.apply(Vec2(1, 1)), Vec2(22, 63));
}

TEST(AffineTransform, InverseUndoesTheMapAndACollapsedMapGivesIdentity) {
  AffineTransform map = AffineTransform::translation(-5, 7) * AffineTransform::scaling(4, 0.5f);
  Vec2 back = map.inverse().apply(map.apply(Vec2(3, -9)));
  EXPECT_FLOAT_EQ(back.x, 3);
  EXPECT_FLOAT_EQ(back.y, -9);
  // Scaling x by 0 loses that coordinate, so no true inverse exists and the identity is returned
  // instead.
  EXPECT_EQ(AffineTransform::scaling(0, 1).inverse(), AffineTransform::identity());
}

TEST(AffineTransform, MappedRectIsTheBoxAroundItEvenWhenMirrored) {
  // The x range 0 to 10 maps to 100 down to 80. The box starts at the smaller end, so its width
  // stays positive at 20.
  Rect box = (AffineTransform::translation(100, 0) * AffineTransform::scaling(-2, 1)).apply(Rect(0, 0, 10, 5));
  EXPECT_EQ(box, Rect(80, 0, 20, 5));
}
