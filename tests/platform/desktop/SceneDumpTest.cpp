/*
 * Builds a small scene by hand, runs it and compares the JSON dump with what was put in. The scene
 * has one node for each thing to report: a sprite, a label, a disabled button, a menu item under a
 * disabled menu and a label under a hidden parent. Nodes are looked up by name, so each one
 * checked is given a name before the dump is taken.
 */
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <string>

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "frame/GameFont.h"
#include "platform/desktop/SceneDump.h"
#include "tests/kit/BlankFrames.h"
#include "tests/kit/Kit.h"
#include "tests/kit/ScriptRun.h"

namespace {

// Adds nothing but its type name, which the dump is expected to report both as the screen and as
// the kind of the layer.
class TitleLayer : public engine::Layer {};

}  // namespace

TEST(SceneDumpTest, ListsEveryShownNodeWithWhatItShowsAndNamesTheScreenByItsLayer) {
  kit::Kit kit;
  // The frames have to exist before the sprite and the button are created by frame name. Their
  // sizes are also where the dumped width and height come from.
  kit::BlankFrames frames{{"btn_on.png", {200, 80}}, {"wanderer.png", {100, 120}}};
  auto scene = engine::Scene::create();
  auto layer = engine::createNode<TitleLayer>();
  auto wanderer = engine::Sprite::createWithSpriteFrameName("wanderer.png");
  wanderer->setName("wanderer");
  wanderer->setPosition(320, 480);
  wanderer->setOpacity(128);
  layer->addChild(wanderer);
  auto title = engine::Label::createWithTTF("Day 3", kGameFont, 30);
  title->setName("title");
  layer->addChild(title);
  auto button = engine::Button::create("btn_on.png", "", "", engine::TextureKind::SpriteFrame);
  button->setName("start");
  // This button is disabled by its own flag, unlike the menu item below, which is disabled through
  // its menu.
  button->setEnabled(false);
  layer->addChild(button);
  // Its own flag says yes; its menu takes no touches.
  auto play = engine::MenuItemSprite::create(engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), 80, 40),
                                             engine::LayerColor::create(engine::Color4B(9, 9, 9, 255), 80, 40),
                                             [](engine::MenuItem*) {});
  play->setName("play");
  auto playMenu = engine::Menu::create({play});
  playMenu->setEnabled(false);
  layer->addChild(playMenu);
  auto hidden = engine::Node::create();
  // Just the parent is hidden. The label below it keeps its own visible flag, so its absence from
  // the dump has to come from the parent.
  hidden->setVisible(false);
  auto underHidden = engine::Label::createWithTTF("secret", kGameFont, 20);
  underHidden->setName("underHidden");
  hidden->addChild(underHidden);
  layer->addChild(hidden);
  scene->addChild(layer);
  kit.run(scene);

  rapidjson::Document dump = sceneDump();
  EXPECT_STREQ(dump["scene"].GetString(), "TitleLayer");
  EXPECT_TRUE(dump["game"].IsNull()) << "no game context runs here";

  const rapidjson::Value* shownWanderer = kit::dumpedNode(dump, "wanderer");
  ASSERT_NE(shownWanderer, nullptr);
  EXPECT_STREQ((*shownWanderer)["kind"].GetString(), "Sprite");
  EXPECT_STREQ((*shownWanderer)["picture"].GetString(), "wanderer.png");
  // The dump gives a corner, not the position that was set: 320 - 100 / 2 = 270 across and 480 -
  // 120 / 2 = 420 up.
  EXPECT_DOUBLE_EQ((*shownWanderer)["x"].GetDouble(), 270);
  EXPECT_DOUBLE_EQ((*shownWanderer)["y"].GetDouble(), 420);
  EXPECT_DOUBLE_EQ((*shownWanderer)["w"].GetDouble(), 100);
  EXPECT_DOUBLE_EQ((*shownWanderer)["h"].GetDouble(), 120);
  EXPECT_EQ((*shownWanderer)["opacity"].GetUint(), 128u);
  // Membership is asked first because reading a missing member with [] is an assertion failure in
  // rapidjson.
  EXPECT_FALSE(shownWanderer->HasMember("enabled")) << "only buttons and menu items say whether they are enabled";

  const rapidjson::Value* shownTitle = kit::dumpedNode(dump, "title");
  ASSERT_NE(shownTitle, nullptr);
  EXPECT_STREQ((*shownTitle)["text"].GetString(), "Day 3");

  const rapidjson::Value* start = kit::dumpedNode(dump, "start");
  ASSERT_NE(start, nullptr);
  EXPECT_STREQ((*start)["kind"].GetString(), "Button");
  EXPECT_STREQ((*start)["picture"].GetString(), "btn_on.png");
  EXPECT_FALSE((*start)["enabled"].GetBool());
  const rapidjson::Value* dumpedPlay = kit::dumpedNode(dump, "play");
  ASSERT_NE(dumpedPlay, nullptr);
  EXPECT_FALSE((*dumpedPlay)["enabled"].GetBool()) << "a disabled menu passes no tap to its items";

  EXPECT_EQ(kit::dumpedNode(dump, "underHidden"), nullptr) << "a hidden parent hides its children";
  // Depth first in draw order: the scene, its layer, then the layer's children as added.
  const auto& nodes = dump["nodes"].GetArray();
  // Stops the test before the indexes below could run past the array. The order matters here, as
  // these nodes are read by place and not by name.
  ASSERT_GE(nodes.Size(), 5u);
  EXPECT_STREQ(nodes[0]["kind"].GetString(), "Scene");
  EXPECT_STREQ(nodes[1]["kind"].GetString(), "TitleLayer");
  EXPECT_STREQ(nodes[2]["name"].GetString(), "wanderer");
  EXPECT_STREQ(nodes[3]["name"].GetString(), "title");
}
