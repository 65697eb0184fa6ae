/*
 * Checks frame animation by the sequence of frame names a node is told to show. A recording node
 * takes the place of a sprite and the clock is stepped by hand, so the list reveals both the order
 * and the timing of the changes. A second case runs the same kind of action on a node that cannot
 * take frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action/Animate.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/SpriteFrameTarget.h"
#include "engine/scene/Scene.h"
#include "tests/kit/Kit.h"

namespace {

// Stands in for a sprite: remembers every frame it was asked to show.
class FrameRecorder : public engine::Node, public engine::SpriteFrameTarget {
 public:
  void setSpriteFrame(const std::string& frameName) override { shown.push_back(frameName); }
  std::vector<std::string> shown;
};

}  // namespace

TEST(Animate, RepeatedForeverShowsEachFrameForItsDelayInTurn) {
  kit::Kit kit;
  kit.run(engine::Scene::create());
  auto arrow = engine::createNode<FrameRecorder>();
  kit.scene()->addChild(arrow);
  arrow->runAction(engine::RepeatForever::create(engine::Animate::create({"arrow_01.png", "arrow_02.png"}, 0.25f)));
  kit.step();
  EXPECT_EQ(arrow->shown, std::vector<std::string>{"arrow_01.png"});
  // The step above already used 1/60 s, so this brings the total to 0.25 s, when the second frame
  // is due.
  kit.advance(0.25 - 1.0 / 60.0);
  EXPECT_EQ(arrow->shown, (std::vector<std::string>{"arrow_01.png", "arrow_02.png"}));
  // The total is now 1 s: changes at 0.5, 0.75 and 1.0 s add three more names.
  kit.advance(0.75);
  EXPECT_EQ(arrow->shown,
            (std::vector<std::string>{"arrow_01.png", "arrow_02.png", "arrow_01.png", "arrow_02.png", "arrow_01.png"}));
  EXPECT_EQ(arrow->getNumberOfRunningActions(), 1u);
}

TEST(Animate, OnANodeThatCannotShowFramesItSaysSoAndDoesNothingElse) {
  kit::Kit kit;
  kit.run(engine::Scene::create());
  auto plain = engine::Node::create();
  plain->setName("plain");
  kit.scene()->addChild(plain);
  plain->runAction(engine::Animate::create({"a.png"}, 0.1f));
  kit.advance(0.2);
  EXPECT_TRUE(kit.logged("'plain' cannot show sprite frames"));
  EXPECT_EQ(plain->getNumberOfRunningActions(), 0u);
}
