/*
 * Runs SheetLoader on small sheets and textures written to a temporary asset folder, calling
 * step() as a game loop would, and then looks up the resulting frames in the engine's shared
 * caches. Whether pixels are wanted depends on a decoder installed in TextureCache, so tests that
 * need pixels call wantPixels() before they make the loader. That decoder also counts its calls,
 * which shows whether the loader supplied the pictures itself. Other cases cover failing files,
 * sheets left for first use and a loader destroyed early.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/PictureDecoder.h"
#include "engine/assets/SheetLoader.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "tests/engine/assets/SpriteSheetFixtures.h"
#include "tests/engine/assets/TempAssets.h"
#include "tests/kit/PictureFiles.h"

using assets_test::format2Frame;
using assets_test::sheetPlist;
using engine::Color4B;
using engine::PictureData;
using engine::SheetLoader;

namespace {

class SheetLoaderTest : public assets_test::TempAssets {
 protected:
  // The decoder captures this fixture but is held by the shared cache, so it must be cleared
  // before the fixture goes away.
  void TearDown() override {
    engine::TextureCache::getInstance()->setPixelDecoder(nullptr);
    TempAssets::TearDown();
  }

  // A sheet of one frame named after the sheet, on a texture of one colour.
  void writeSheet(const std::string& name, const std::string& texture) {
    // The single frame covers the left 8 × 8 half of a 16 × 8 texture. The texture is only named
    // here, so a test can point a sheet at a file that does not exist.
    writeAsset(name + ".plist",
               sheetPlist(format2Frame(name + ".png", "{{0,0},{8,8}}", false, "{0,0}", "{8,8}"), texture.c_str()));
  }
  // One flat colour over the whole picture lets a single sampled pixel tell which texture a frame
  // ended up on.
  void writeTexture(const std::string& name, Color4B colour) {
    writeAsset(name, kit::pngFileBytes(*kit::paintPicture(16, 8, [colour](int, int) { return colour; })));
  }

  // What a drawing backend does: decodes a texture's file when the cache asks.
  void wantPixels() {
    // The picture is returned as an untyped handle, which pixelsOf() casts back to PictureData.
    engine::TextureCache::getInstance()->setPixelDecoder([this](const engine::Texture& texture) {
      ++mainThreadDecodes;
      return std::shared_ptr<void>(engine::decodeTextureFile(texture));
    });
  }

  // Steps as frames would until the loader is done; the added count never jumps.
  void stepUntilDone(SheetLoader& loader) {
    // The bound turns a loader that never finishes into a failure instead of a hang: 5000 rounds
    // with a sleep of 1 ms each, so at least five seconds. The sleep leaves time for decoding away
    // from this thread.
    for (int frame = 0; frame < 5000 && !loader.isDone(); ++frame) {
      std::size_t before = loader.getAddedCount();
      loader.step();
      EXPECT_LE(loader.getAddedCount(), before + 1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A failure here ends only this helper; the test that called it still runs its own checks.
    ASSERT_TRUE(loader.isDone());
  }

  // Null can mean no frame, no texture or no picture on the texture. A test that must tell these
  // apart looks up the frame itself as well.
  static const PictureData* pixelsOf(const std::string& frame) {
    engine::SpriteFrame* found = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
    if (!found || !found->getTexture()) return nullptr;
    return static_cast<const PictureData*>(found->getTexture()->getBackendHandle());
  }

  // Stays zero as long as the cache never had to call the decoder from wantPixels().
  int mainThreadDecodes = 0;
};

}  // namespace

TEST_F(SheetLoaderTest, AddsEverySheetInOrderWithItsTextureDecodedOffTheMainThread) {
  writeTexture("red.png", Color4B(255, 0, 0, 255));
  writeTexture("blue.png", Color4B(0, 0, 255, 255));
  writeSheet("first", "red.png");
  writeSheet("second", "blue.png");
  writeSheet("third", "blue.png");
  // As the splash lists them: a texture of its own beside a sheet that names another.
  writeTexture("green.png", Color4B(0, 255, 0, 255));
  writeSheet("fourth", "green.png");
  wantPixels();
  // The last entry pairs red.png with a sheet whose plist names green.png, so the check on
  // fourth.png below shows which of the two decides.
  SheetLoader loader({{"red.png", "first.plist"},
                      {"blue.png", "second.plist"},
                      {"blue.png", "third.plist"},
                      {"red.png", "fourth.plist"}});
  stepUntilDone(loader);

  EXPECT_EQ(mainThreadDecodes, 0);
  ASSERT_NE(pixelsOf("first.png"), nullptr);
  EXPECT_EQ(pixelsOf("first.png")->pixelAt(3, 3), Color4B(255, 0, 0, 255));
  ASSERT_NE(pixelsOf("second.png"), nullptr);
  EXPECT_EQ(pixelsOf("second.png")->pixelAt(3, 3), Color4B(0, 0, 255, 255));
  // Compares addresses, not colours: two separate decodes of blue.png would look alike but fail
  // here.
  EXPECT_EQ(pixelsOf("third.png"), pixelsOf("second.png")) << "a texture two sheets share is decoded once";
  ASSERT_NE(pixelsOf("fourth.png"), nullptr) << "a sheet's frames are on the texture it names";
  EXPECT_EQ(pixelsOf("fourth.png")->pixelAt(3, 3), Color4B(0, 255, 0, 255));
  EXPECT_TRUE(logLines_.empty());
}

TEST_F(SheetLoaderTest, WithoutABackendThatWantsPixelsTexturesKeepTheirSizesOnly) {
  writeTexture("red.png", Color4B(255, 0, 0, 255));
  writeSheet("first", "red.png");
  // No decoder is installed in this test, so the texture is expected to know its 16 pixels of
  // width while its backend handle stays null.
  SheetLoader loader(std::vector<SheetLoader::Sheet>{{"red.png", "first.plist"}});
  stepUntilDone(loader);
  engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("first.png");
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(frame->getTexture(), nullptr);
  EXPECT_EQ(frame->getTexture()->getPixelsWide(), 16);
  EXPECT_EQ(frame->getTexture()->getBackendHandle(), nullptr);
}

// A sheet decoded on first use has its frames at once and a picture of its texture's size without pixels,
// which the backend decodes when it first draws it; the sheets around it decode as before.
TEST_F(SheetLoaderTest, ASheetDecodedOnFirstUseComesWithItsFramesButNoPixels) {
  writeTexture("red.png", Color4B(255, 0, 0, 255));
  writeTexture("blue.png", Color4B(0, 0, 255, 255));
  writeSheet("first", "red.png");
  writeSheet("food", "blue.png");
  wantPixels();
  // The third field, left out for the other sheets, asks for decoding on first use.
  SheetLoader loader({{"red.png", "first.plist"}, {"blue.png", "food.plist", true}});
  stepUntilDone(loader);
  EXPECT_EQ(mainThreadDecodes, 0);
  ASSERT_NE(pixelsOf("first.png"), nullptr);
  EXPECT_TRUE(pixelsOf("first.png")->hasPixels());
  // Two states are told apart here: a picture must exist, carrying the 16 × 8 size, yet hold no
  // pixels.
  const PictureData* food = pixelsOf("food.png");
  ASSERT_NE(food, nullptr) << "the food sheet's frames are on a texture with a picture to fill";
  EXPECT_FALSE(food->hasPixels());
  EXPECT_EQ(food->getWidth(), 16);
  EXPECT_EQ(food->getHeight(), 8);
}

TEST_F(SheetLoaderTest, WhatFailsIsLoggedAsTheSynchronousWayLogsItAndTheRestStillComes) {
  // Sixty bytes keep the PNG signature (8) and the IHDR chunk (25), so the size can still be read
  // although the image data is cut off.
  writeAsset("damaged.png",
             kit::pngFileBytes(*kit::paintPicture(16, 8, [](int, int) { return Color4B(); })).substr(0, 60));
  writeSheet("first", "damaged.png");
  writeSheet("second", "missing.png");
  writeAsset("broken.plist", "<html>not a sheet</html>");
  wantPixels();
  // Each entry fails in its own way: a cut picture, a picture that is not there, a plist that is
  // not a property list and a plist that is absent. The later ones can log their messages only if
  // the loader carries on after the earlier failures.
  SheetLoader loader({{"damaged.png", "first.plist"},
                      {"missing.png", "second.plist"},
                      {"damaged.png", "broken.plist"},
                      {"damaged.png", "absent.plist"}});
  stepUntilDone(loader);
  // Frames come from the plist and must exist even when their texture cannot be decoded. Checking
  // them first also gives the null from pixelsOf() below its meaning: the frame is there, its
  // pixels are not.
  EXPECT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("first.png"), nullptr);
  EXPECT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("second.png"), nullptr);
  EXPECT_EQ(pixelsOf("first.png"), nullptr);
  EXPECT_TRUE(logged("damaged.png"));
  EXPECT_TRUE(logged("missing.png"));
  EXPECT_TRUE(logged("sprite sheet broken.plist: not a property list"));
  EXPECT_TRUE(logged("sprite sheet absent.plist not found"));
}

TEST_F(SheetLoaderTest, ALoaderLeftBeforeItIsDoneStopsAndAddsNoMore) {
  for (const char* name : {"a", "b", "c", "d"}) {
    writeTexture(std::string(name) + ".png", Color4B(9, 9, 9, 255));
    writeSheet(name, std::string(name) + ".png");
  }
  wantPixels();
  {
    // The inner scope destroys the loader as soon as its first sheet is added, with later entries
    // still waiting.
    SheetLoader loader({{"a.png", "a.plist"}, {"b.png", "b.plist"}, {"c.png", "c.plist"}, {"d.png", "d.plist"}});
    while (loader.getAddedCount() == 0) loader.step();
  }
  // The sheet added before the loader went away stays in the shared cache, while the last in the
  // list must never arrive.
  EXPECT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("a.png"), nullptr);
  EXPECT_EQ(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("d.png"), nullptr);
}
