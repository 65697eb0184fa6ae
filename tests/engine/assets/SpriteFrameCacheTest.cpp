/*
 * Writes small plist sheets and image files into a temporary assets root, loads them through the
 * sprite frame cache singleton, and checks the frames, textures and log lines that result. The
 * TempAssets fixture empties the frame and texture caches around each test, so the tests can share
 * frame names without seeing each other's frames. A test writes its files first and then loads the
 * sheet, since the load is what looks for them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/platform/FileUtils.h"
#include "tests/engine/assets/SpriteSheetFixtures.h"
#include "tests/engine/assets/TempAssets.h"
#include "tests/kit/ImageBytes.h"

using assets_test::format2Frame;
using assets_test::sheetPlist;
using engine::Size;
using engine::SpriteFrame;
using kit::pngBytes;
using kit::pvrCczBytes;
using kit::PvrVersion;

namespace {

class SpriteFrameCacheTest : public assets_test::TempAssets {
 protected:
  engine::SpriteFrameCache* cache() const { return engine::SpriteFrameCache::getInstance(); }
};

// The first frame is trimmed: 124x60 in the sheet, 128x64 originally. The second is rotated, so
// its 200x100 rectangle takes up 100x200 pixels of the texture, from x = 124 to 224.
const std::string kButtons = format2Frame("btn_eat_off.png", "{{0,0},{124,60}}", false, "{0,0}", "{128,64}") +
                             format2Frame("human_1.png", "{{124,0},{200,100}}", true, "{0,0}", "{100,200}");

}  // namespace

TEST_F(SpriteFrameCacheTest, AddsASheetsFramesWithTheTextureBesideIt) {
  writeAsset("artworks/Game-1.plist", sheetPlist(kButtons, "Game-1.pvr.ccz"));
  writeAsset("artworks/Game-1.pvr.ccz", pvrCczBytes(512, 256, PvrVersion::kV3));
  // With this folder on the search path, the bare name Game-1.plist resolves to
  // artworks/Game-1.plist.
  engine::FileUtils::getInstance()->addSearchPath("artworks");

  ASSERT_TRUE(cache()->addSpriteFramesWithFile("Game-1.plist"));
  SpriteFrame* button = cache()->getSpriteFrameByName("btn_eat_off.png");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->getName(), "btn_eat_off.png");
  // The original size is the plist's sourceSize, not the trimmed 124x60 rectangle.
  EXPECT_EQ(button->getOriginalSize(), Size(128, 64));
  ASSERT_NE(button->getTexture(), nullptr);
  EXPECT_EQ(button->getTexture()->getPath(), assets_.file("artworks/Game-1.pvr.ccz"));
  // The splash adds each sheet's texture itself too: both meet in the texture cache.
  EXPECT_EQ(engine::TextureCache::getInstance()->addImage("artworks/Game-1.pvr.ccz"), button->getTexture());

  SpriteFrame* human = cache()->getSpriteFrameByName("human_1.png");
  ASSERT_NE(human, nullptr);
  EXPECT_TRUE(human->isRotated());
  // For a rotated frame the region keeps its origin but exchanges width and height:
  // {{124,0},{200,100}} becomes (124, 0, 100, 200).
  EXPECT_EQ(human->getTextureRegion(), engine::Rect(124, 0, 100, 200));
  EXPECT_EQ(cache()->getSpriteFrameByName("missing.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, AGivenTextureReplacesTheOneTheSheetNames) {
  writeAsset("artworks/Game-2.plist", sheetPlist(kButtons, "Game-2.pvr.ccz"));
  // Only the replacement texture is written. Game-2.pvr.ccz does not exist here, so a texture on
  // the frame has to come from the second argument.
  writeAsset("artworks/Home-1.pvr.ccz", pvrCczBytes(512, 256, PvrVersion::kV2));
  ASSERT_TRUE(cache()->addSpriteFramesWithFile("artworks/Game-2.plist", "artworks/Home-1.pvr.ccz"));
  SpriteFrame* button = cache()->getSpriteFrameByName("btn_eat_off.png");
  ASSERT_NE(button, nullptr);
  ASSERT_NE(button->getTexture(), nullptr);
  EXPECT_EQ(button->getTexture()->getPath(), assets_.file("artworks/Home-1.pvr.ccz"));
}

TEST_F(SpriteFrameCacheTest, ASheetNamingNoTextureUsesThePngOfItsName) {
  // A null texture name leaves out the metadata dict, so the texture can be found only through the
  // sheet's own name: Death-1.plist leads to Death-1.png.
  writeAsset("Death-1.plist", sheetPlist(kButtons, nullptr));
  writeAsset("Death-1.png", pngBytes(512, 256));
  ASSERT_TRUE(cache()->addSpriteFramesWithFile("Death-1.plist"));
  SpriteFrame* button = cache()->getSpriteFrameByName("btn_eat_off.png");
  ASSERT_NE(button, nullptr);
  ASSERT_NE(button->getTexture(), nullptr);
  EXPECT_EQ(button->getTexture()->getPath(), assets_.file("Death-1.png"));
}

TEST_F(SpriteFrameCacheTest, AMissingTextureStillAddsTheFramesWithTheirSizes) {
  writeAsset("artworks/Food-1.plist", sheetPlist(kButtons, "Food-1.pvr.ccz"));
  // The load succeeds although no texture file was written, so a frame from the cache can have a
  // null texture and callers have to check for it.
  ASSERT_TRUE(cache()->addSpriteFramesWithFile("artworks/Food-1.plist"));
  SpriteFrame* button = cache()->getSpriteFrameByName("btn_eat_off.png");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->getTexture(), nullptr);
  EXPECT_EQ(button->getOriginalSize(), Size(128, 64));
  EXPECT_TRUE(logged("Food-1.pvr.ccz"));
  EXPECT_TRUE(logged("without pixels"));
}

TEST_F(SpriteFrameCacheTest, AFrameReachingOutsideItsTextureIsSkipped) {
  writeAsset("Record-1.plist", sheetPlist(kButtons, "Record-1.png"));
  writeAsset("Record-1.png", pngBytes(200, 200));  // human_1.png needs 224 × 200 turned
  // One bad frame does not fail the sheet. The button ends at (124, 60), inside the 200x200
  // picture, and is still added.
  ASSERT_TRUE(cache()->addSpriteFramesWithFile("Record-1.plist"));
  EXPECT_NE(cache()->getSpriteFrameByName("btn_eat_off.png"), nullptr);
  EXPECT_EQ(cache()->getSpriteFrameByName("human_1.png"), nullptr);
  EXPECT_TRUE(logged("human_1.png"));
  // The list for a sheet holds the frames that were really added, so the skipped one is absent
  // here too.
  EXPECT_EQ(cache()->getFrameNamesOfSheet("Record-1.plist"), std::vector<std::string>{"btn_eat_off.png"});
}

TEST_F(SpriteFrameCacheTest, KeepsTheFrameNamesOfEachSheetInTheSheetsOrder) {
  // The names are deliberately out of alphabetical order, so a sorted list would fail. Game-1.png
  // is not written, as names are kept without a texture.
  writeAsset("Game-1.plist", sheetPlist(format2Frame("z.png", "{{0,0},{4,4}}", false, "{0,0}", "{4,4}") +
                                            format2Frame("a.png", "{{4,0},{4,4}}", false, "{0,0}", "{4,4}"),
                                        "Game-1.png"));
  ASSERT_TRUE(cache()->addSpriteFramesWithFile("Game-1.plist"));
  EXPECT_EQ(cache()->getFrameNamesOfSheet("Game-1.plist"), (std::vector<std::string>{"z.png", "a.png"}));
  // Asking about a sheet that was not loaded gives an empty list.
  EXPECT_TRUE(cache()->getFrameNamesOfSheet("Home-1.plist").empty());
  // Removing the frames has to clear the name lists as well, or they would name frames the cache
  // no longer holds.
  cache()->removeSpriteFrames();
  EXPECT_TRUE(cache()->getFrameNamesOfSheet("Game-1.plist").empty());
}

TEST_F(SpriteFrameCacheTest, AMissingOrUnreadableSheetAddsNothing) {
  // The text stops right after the frames key, with no value and no closing tags.
  writeAsset("Broken.plist", "<plist><dict><key>frames</key>");
  struct Case {
    const char* plist;
    const char* logs;
  };
  const Case cases[] = {{"Missing.plist", "not found"}, {"Broken.plist", "\"frames\""}};
  for (const Case& c : cases) {
    // Cleared for each case, so that the count of one below belongs to this load alone.
    logLines_.clear();
    EXPECT_FALSE(cache()->addSpriteFramesWithFile(c.plist)) << c.plist;
    EXPECT_EQ(logLines_.size(), 1u) << c.plist;
    EXPECT_TRUE(logged(c.logs)) << c.plist;
  }
}
