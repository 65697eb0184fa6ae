/*
 * Checks that fades finish on an exact opacity and start from the node's current one. The
 * table-driven test builds a fade in or out, optionally wraps it in an overshooting curve, plays
 * it for its whole length and then expects full or zero opacity with no action left running. The
 * last test looks at the midpoint of a fade instead.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/action/Ease.h"
#include "engine/action/Fade.h"
#include "engine/scene/Scene.h"
#include "tests/kit/CaseName.h"
#include "tests/kit/Kit.h"

struct FadeCase {
  const char* what;
  std::uint8_t from;
  float duration;
  bool eased;
  bool fadeIn;
};

class FadeEnd : public testing::TestWithParam<FadeCase> {};

TEST_P(FadeEnd, LeavesOpacityExactlyAtItsEnd) {
  const FadeCase& c = GetParam();
  kit::Kit kit;
  kit.run(engine::Scene::create());
  auto node = engine::Node::create();
  node->setOpacity(c.from);
  kit.scene()->addChild(node);
  // Held by the base type so that either fade fits and the easing below can take it over and
  // replace it.
  std::unique_ptr<engine::ActionInterval> fade;
  if (c.fadeIn) {
    fade = engine::FadeIn::create(c.duration);
  } else {
    fade = engine::FadeOut::create(c.duration);
  }
  // The curve passes its end before settling, which asks for opacities beyond 0 or 255 on the way;
  // the final value must not suffer from that.
  if (c.eased) fade = engine::EaseBackOut::create(std::move(fade));
  node->runAction(std::move(fade));
  // A fade of no length still needs the frame it finishes in.
  kit.advance(std::max(c.duration, kit::Kit::kFrameSeconds));
  EXPECT_EQ(node->getOpacity(), c.fadeIn ? 255 : 0) << c.what;
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, FadeEnd,
                         testing::Values(FadeCase{"in over 0.5 s", 0, 0.5f, false, true},
                                         FadeCase{"in over 0.3 s from half", 128, 0.3f, false, true},
                                         FadeCase{"in over 0.7 s, a length frames do not divide", 0, 0.7f, false, true},
                                         FadeCase{"out over 0.5 s", 255, 0.5f, false, false},
                                         FadeCase{"out over 1/3 s", 200, 1.0f / 3.0f, false, false},
                                         FadeCase{"out at once", 255, 0.0f, false, false},
                                         FadeCase{"in along an overshooting curve", 0, 0.5f, true, true},
                                         FadeCase{"out along an overshooting curve", 255, 0.5f, true, false}),
                         kit::CaseName());

TEST(FadeTo, StartsFromTheOpacityTheNodeHasWhenItStarts) {
  kit::Kit kit;
  kit.run(engine::Scene::create());
  auto node = engine::Node::create();
  kit.scene()->addChild(node);
  node->setOpacity(100);
  node->runAction(engine::FadeTo::create(1.0f, 200));
  kit.advance(0.5);
  // Halfway from 100 to 200 is 150. A start from full opacity would give about 228 instead.
  EXPECT_EQ(node->getOpacity(), 150);
}
