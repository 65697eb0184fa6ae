/*
 * Issues draw calls by hand to a renderer and checks its counts around the frame boundaries.
 */
#include "engine/render/NullRenderer.h"

#include <gtest/gtest.h>

TEST(NullRenderer, CountsWhatEachFinishedFrameAskedFor) {
  engine::NullRenderer renderer;
  renderer.beginFrame({});
  renderer.drawRect({});
  renderer.drawRect({});
  renderer.pushClip({});
  renderer.drawQuad({});
  renderer.popClip();
  EXPECT_EQ(renderer.lastFrame().rects, 0u) << "a frame counts once it is finished";
  renderer.endFrame();
  renderer.beginFrame({});
  renderer.drawText({});
  // Inside the second frame the counts are still the first one's, so the text just drawn does not
  // show yet.
  EXPECT_EQ(renderer.lastFrame().rects, 2u);
  EXPECT_EQ(renderer.lastFrame().quads, 1u);
  EXPECT_EQ(renderer.lastFrame().clips, 1u);
  renderer.endFrame();
  EXPECT_EQ(renderer.lastFrame().rects, 0u);
  EXPECT_EQ(renderer.lastFrame().texts, 1u);
  EXPECT_EQ(renderer.framesDrawn(), 2u);
}
