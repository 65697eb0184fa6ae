/*
 * Checks which picture a menu item shows when it is at rest, pressed, disabled or given new
 * pictures, and that its size follows the normal picture. Items go through addItem(), which puts
 * them in a menu on the running scene so that touches sent through the kit reach them; the last
 * test drives its item directly instead. What is on show is read back by frame name, so the blank
 * frames need names and sizes but no real artwork.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/MenuItemSprite.h"
#include "tests/kit/BlankFrames.h"
#include "tests/kit/CaseName.h"
#include "tests/kit/Kit.h"
#include "tests/kit/Readback.h"
#include "tests/kit/UiReadback.h"

using engine::MenuItemImage;
using engine::MenuItemSprite;
using engine::RefPtr;
using engine::Size;
using engine::Sprite;
using engine::TextureKind;
using engine::Vec2;

namespace {

struct MenuItemSpriteTest : testing::Test {
  void SetUp() override { kit.run(engine::Scene::create()); }

  // The menu on the scene becomes the item's owner, so the returned plain pointer is good only as
  // long as that menu keeps the item.
  MenuItemImage* addItem(RefPtr<MenuItemImage> item) {
    item->setPosition(Vec2(320, 480));
    MenuItemImage* added = item.get();
    kit.scene()->addChild(engine::Menu::create({std::move(item)}));
    return added;
  }

  kit::Kit kit;
  // The button frames are 200 × 90 and the sound frames 80 × 80, so a size check can tell which
  // kind of picture the item took.
  kit::BlankFrames frames{{"btn_off.png", {200, 90}},
                          {"btn_on.png", {200, 90}},
                          {"btn_none.png", {200, 90}},
                          {"sound_on.png", {80, 80}},
                          {"sound_off.png", {80, 80}}};
};

struct Shown {
  const char* what;
  // An empty name here or in disabled leaves the item without that picture, and the normal one is
  // then expected in its place.
  const char* selected;
  const char* disabled;
  bool pressed;
  bool enabled;
  const char* expected;
};

struct MenuItemPicture : MenuItemSpriteTest, testing::WithParamInterface<Shown> {};

TEST_P(MenuItemPicture, FollowsTheItemsState) {
  const Shown& c = GetParam();
  MenuItemImage* item =
      addItem(MenuItemImage::create("btn_off.png", c.selected, c.disabled, TextureKind::SpriteFrame, nullptr));
  item->setEnabled(c.enabled);
  // The finger stays down while the picture is read, because lifting it would end the pressed
  // state.
  if (c.pressed) kit.touchDown(kit::worldBox(item).getCenter());
  EXPECT_EQ(kit::shownPictureName(item), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, MenuItemPicture,
                         testing::Values(Shown{"at rest", "btn_on.png", "btn_none.png", false, true, "btn_off.png"},
                                         Shown{"pressed", "btn_on.png", "btn_none.png", true, true, "btn_on.png"},
                                         Shown{"disabled", "btn_on.png", "btn_none.png", false, false, "btn_none.png"},
                                         Shown{"pressed without a selected picture", "", "", true, true, "btn_off.png"},
                                         Shown{"disabled without a disabled picture", "btn_on.png", "", false, false,
                                               "btn_off.png"}),
                         kit::CaseName());

TEST_F(MenuItemSpriteTest, PicturesSwappedAtRunTimeShowAtOnceAndReplaceTheOldOnes) {
  MenuItemImage* sound =
      addItem(MenuItemImage::create("sound_off.png", "sound_on.png", TextureKind::SpriteFrame, nullptr));
  sound->setNormalPicture("sound_on.png", TextureKind::SpriteFrame);
  sound->setSelectedPicture("sound_on.png", TextureKind::SpriteFrame);
  EXPECT_EQ(kit::shownPictureName(sound), "sound_on.png");
  kit.touchDown(Vec2(320, 480));
  EXPECT_EQ(kit::shownPictureName(sound), "sound_on.png");
  // One normal and one selected picture. Had the two replaced sprites stayed in the tree, the
  // count would be 4.
  EXPECT_EQ(sound->getChildrenCount(), 2u) << kit::dumpTree(sound);
}

TEST_F(MenuItemSpriteTest, TakesTheSizeOfItsNormalPicture) {
  MenuItemImage* item = addItem(MenuItemImage::create("btn_off.png", "btn_on.png", TextureKind::SpriteFrame, nullptr));
  EXPECT_EQ(item->getContentSize(), Size(200, 90));
  item->setNormalPicture("sound_off.png", TextureKind::SpriteFrame);
  EXPECT_EQ(item->getContentSize(), Size(80, 80));
  // The item stays centred on its position when it shrinks: 320 - 40 = 280 and 480 - 40 = 440.
  EXPECT_EQ(kit::worldBox(item), engine::Rect(280, 440, 80, 80));
}

TEST_F(MenuItemSpriteTest, OneNodeMayServeAsBothPictures) {
  RefPtr<Sprite> same = Sprite::createWithSpriteFrameName("btn_off.png");
  auto item = MenuItemSprite::create(same, same, nullptr);
  // The second role must not add the node again, since it already has the item as its parent.
  EXPECT_EQ(item->getChildrenCount(), 1u);
  item->selected();
  // Going from the normal to the selected picture must not hide the node that plays both parts.
  EXPECT_TRUE(same->isVisible());
  EXPECT_FALSE(kit.logged("already has a parent"));
}

}  // namespace
