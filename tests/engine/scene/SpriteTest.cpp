/*
 * Checks how a sprite turns a sprite frame or a picture file into a content size, a reported
 * picture name and a draw command. The fixture fills the texture and frame caches before each test
 * and empties them afterwards, because both are reached through global instances. Drawing tests
 * pass their sprite to a helper that runs it alone in a new scene and returns the recorded quads.
 * Missing frames, frames without a texture and frame animation go through the same path.
 */
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

#include "engine/action/Animate.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/scene/Scene.h"
#include "tests/kit/ImageBytes.h"
#include "tests/kit/Kit.h"
#include "tests/kit/VisualReadback.h"

using engine::Color3B;
using engine::Color4B;
using engine::Rect;
using engine::Size;
using engine::Sprite;
using engine::Vec2;

namespace {

// Frames of a 512 × 512 texture, added to the cache by hand: a trimmed one (100 × 50
// cut from 120 × 80, shifted by (4, -3)) and a rotated one.
class SpriteTest : public ::testing::Test {
 protected:
  // The picture must be on disk before the texture cache loads it, and the texture must exist
  // before frames refer to it. A failed ASSERT here keeps the test body from running with a null
  // texture.
  void SetUp() override {
    kit::writeFile(pictures_.file("Game-1.png"), kit::pngBytes(512, 512));
    texture_ = engine::TextureCache::getInstance()->addImage(pictures_.file("Game-1.png"));
    ASSERT_NE(texture_, nullptr);
    addFrame("human_1.png", Rect(10, 20, 100, 50), false, Vec2(4, -3), Size(120, 80));
    addFrame("human_2.png", Rect(200, 0, 60, 30), true, Vec2(), Size(60, 30));
  }
  void TearDown() override {
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::TextureCache::getInstance()->removeAllTextures();
  }

  // The rect is given in the picture's upright size, even for a rotated frame. Wrapping the raw
  // texture pointer in a RefPtr gives the frame its own share of the texture.
  void addFrame(const std::string& name, const Rect& rect, bool rotated, const Vec2& offset, const Size& original) {
    engine::SpriteSheetFrame frame{name, rect, rotated, offset, original};
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::makeRef<engine::SpriteFrame>(frame, engine::RefPtr<engine::Texture>(texture_)), name);
  }

  // The quads of one frame drawn with `sprite` alone in the scene.
  std::vector<engine::QuadCommand> drawAlone(engine::RefPtr<Sprite> sprite) {
    // Recording is switched on before the scene runs, so that the commands of that run are caught.
    auto& drawn = kit_.recordDraws();
    auto scene = engine::Scene::create();
    scene->addChild(sprite);
    kit_.run(scene);
    return drawn.lastOfKind<engine::QuadCommand>();
  }

  kit::Kit kit_;
  kit::TempFolder pictures_;
  // Not owned here; the cache and the frames hold the references.
  engine::Texture* texture_ = nullptr;
};

}  // namespace

// The size comes from the original 120 × 80, not from the trimmed 100 × 50, so trimming does not
// disturb layout. Swapping the frame has to update size and name together.
TEST_F(SpriteTest, MeasuresTheFramesUntrimmedSize) {
  auto sprite = Sprite::createWithSpriteFrameName("human_1.png");
  EXPECT_EQ(sprite->getContentSize(), Size(120, 80));
  EXPECT_EQ(kit::pictureName(sprite.get()), "human_1.png");
  sprite->setSpriteFrame("human_2.png");
  EXPECT_EQ(sprite->getContentSize(), Size(60, 30));
  EXPECT_EQ(kit::pictureName(sprite.get()), "human_2.png");
}

// Flipping mirrors the trimmed margins too: flipped in x the picture starts at 120 − 14 − 100 = 6,
// flipped in y at 80 − 12 − 50 = 18. The quad's origin remains its lower left corner, and the
// mirroring of the pixels travels separately in the flip flags.
TEST_F(SpriteTest, PlacesTheTrimmedPictureByItsOffsetMirroredWithTheSprite) {
  struct Case {
    bool flipX;
    bool flipY;
    Vec2 quadOrigin;  // in the sprite's box
  };
  // Centred in 120 × 80 the 100 × 50 picture starts at (10, 15); the offset moves it to (14, 12).
  const Case cases[] = {
      {false, false, {14, 12}},
      {true, false, {6, 12}},
      {false, true, {14, 18}},
      {true, true, {6, 18}},
  };
  for (const Case& c : cases) {
    auto sprite = Sprite::createWithSpriteFrameName("human_1.png");
    sprite->setPosition(200, 300);  // centre anchor: the box starts at (140, 260)
    sprite->setFlippedX(c.flipX);
    sprite->setFlippedY(c.flipY);
    auto quads = drawAlone(sprite);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].transform.apply(Vec2(0, 0)), Vec2(140, 260) + c.quadOrigin) << c.flipX << c.flipY;
    EXPECT_EQ(quads[0].size, Size(100, 50));
    EXPECT_EQ(quads[0].flipX, c.flipX);
    EXPECT_EQ(quads[0].flipY, c.flipY);
  }
}

// For a rotated frame, only the texture region swaps its sides, from 60 × 30 to 30 × 60; the drawn
// size stays upright. The sprite's opacity becomes the alpha of the tint.
TEST_F(SpriteTest, EmitsItsFramesRegionRotationAndTint) {
  auto sprite = Sprite::createWithSpriteFrameName("human_2.png");
  sprite->setColor(Color3B(255, 0, 0));
  sprite->setOpacity(170);
  auto quads = drawAlone(sprite);
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].texture, texture_);
  EXPECT_TRUE(quads[0].rotated);
  EXPECT_EQ(quads[0].textureRect, Rect(200, 0, 30, 60));  // stored turned in the sheet
  EXPECT_EQ(quads[0].size, Size(60, 30));
  EXPECT_EQ(quads[0].color, Color4B(255, 0, 0, 170));
}

TEST_F(SpriteTest, APictureFileShowsTheWholeTexture) {
  auto sprite = Sprite::create(pictures_.file("Game-1.png"));
  EXPECT_EQ(sprite->getContentSize(), Size(512, 512));
  EXPECT_EQ(kit::pictureName(sprite.get()), pictures_.file("Game-1.png"));
  auto quads = drawAlone(sprite);
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].textureRect, Rect(0, 0, 512, 512));
}

// A failed lookup gives a usable sprite without a frame, not a null pointer: its size is zero and
// it draws nothing. The requested name is kept, so tests can still tell which picture was asked
// for.
TEST_F(SpriteTest, AMissingPictureLeavesAnEmptySpriteThatKeepsItsName) {
  auto byName = Sprite::createWithSpriteFrameName("splash.png");
  auto byFile = Sprite::create("artworks/missing.png");
  for (Sprite* sprite : {byName.get(), byFile.get()}) {
    EXPECT_EQ(sprite->getSpriteFrame(), nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size());
  }
  EXPECT_EQ(kit::pictureName(byName.get()), "splash.png");
  EXPECT_EQ(kit::pictureName(byFile.get()), "artworks/missing.png");
  EXPECT_TRUE(kit_.logged("sprite frame splash.png not found"));
  EXPECT_TRUE(drawAlone(byName).empty());
}

// A null texture is different from a missing frame: the frame still knows its size, so a quad is
// emitted and its layout can be checked without any image.
TEST_F(SpriteTest, AFrameWithoutPixelsStillDrawsWhereItBelongs) {
  engine::SpriteSheetFrame frame{"food01_001.png", Rect(0, 0, 40, 40), false, Vec2(), Size(40, 40)};
  engine::SpriteFrameCache::getInstance()->addSpriteFrame(engine::makeRef<engine::SpriteFrame>(frame, nullptr),
                                                          frame.name);
  auto quads = drawAlone(Sprite::createWithSpriteFrameName("food01_001.png"));
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].texture, nullptr);
  EXPECT_EQ(quads[0].size, Size(40, 40));
}

TEST_F(SpriteTest, AFrameAnimationSwapsItsFrames) {
  auto sprite = Sprite::createWithSpriteFrameName("human_1.png");
  // Called only to put the sprite on a running scene; the quads are not used.
  drawAlone(sprite);
  sprite->runAction(engine::Animate::create({"human_2.png", "human_1.png"}, 0.25f));
  kit_.step();
  EXPECT_EQ(kit::pictureName(sprite.get()), "human_2.png");
  EXPECT_EQ(sprite->getContentSize(), Size(60, 30));
  // Another 0.3 passes the 0.25 that the first frame lasts, so the second one is showing.
  kit_.advance(0.3);
  EXPECT_EQ(kit::pictureName(sprite.get()), "human_1.png");
}
