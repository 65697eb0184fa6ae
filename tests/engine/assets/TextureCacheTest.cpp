/*
 * Checks that the texture cache reports picture sizes correctly, hands out one texture per file
 * however the file is named, and answers a bad file with null and a single log line. TempAssets
 * serves directly as the fixture, so each test starts with an empty cache and no search paths.
 */
#include "engine/assets/TextureCache.h"

#include <gtest/gtest.h>

#include "engine/platform/FileUtils.h"
#include "tests/engine/assets/TempAssets.h"
#include "tests/kit/ImageBytes.h"

using kit::pngBytes;
using kit::pvrCczBytes;
using kit::PvrVersion;

namespace {
using TextureCacheTest = assets_test::TempAssets;
}  // namespace

TEST_F(TextureCacheTest, KnowsEachPicturesSizeFromItsFileHeader) {
  writeAsset("splash.png", pngBytes(640, 1136));
  writeAsset("artworks/Home-1.pvr.ccz", pvrCczBytes(2048, 1024, PvrVersion::kV3, 300000));
  engine::TextureCache* cache = engine::TextureCache::getInstance();

  engine::Texture* splash = cache->addImage("splash.png");
  ASSERT_NE(splash, nullptr);
  EXPECT_EQ(splash->getPixelsWide(), 640);
  EXPECT_EQ(splash->getPixelsHigh(), 1136);
  // The content size equals the pixel size; no scale factor comes between them.
  EXPECT_EQ(splash->getContentSize(), engine::Size(640, 1136));
  EXPECT_EQ(splash->getPath(), assets_.file("splash.png"));

  engine::Texture* sheet = cache->addImage("artworks/Home-1.pvr.ccz");
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->getContentSize(), engine::Size(2048, 1024));
}

TEST_F(TextureCacheTest, AFileAddedAgainUnderAnyNameComesFromTheCache) {
  writeAsset("artworks/Home-1.pvr.ccz", pvrCczBytes(64, 32, PvrVersion::kV2));
  engine::TextureCache* cache = engine::TextureCache::getInstance();
  engine::Texture* first = cache->addImage("artworks/Home-1.pvr.ccz");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(cache->addImage("artworks/Home-1.pvr.ccz"), first);
  // The comparisons are of pointers, so they prove the same texture object comes back. A path with
  // "./" in it has to be recognised as the same file.
  EXPECT_EQ(cache->addImage("artworks/./Home-1.pvr.ccz"), first);
  // Added only now, so that the bare name below reaches the file already loaded by its longer
  // path.
  engine::FileUtils::getInstance()->addSearchPath("artworks");
  EXPECT_EQ(cache->addImage("Home-1.pvr.ccz"), first);
  EXPECT_EQ(cache->getTextureForKey("Home-1.pvr.ccz"), first);
}

TEST_F(TextureCacheTest, AMissingOrUnreadablePictureGivesNoTextureAndOneLine) {
  // This file exists but does not hold a PNG, so it has to fail with another message than the
  // missing one.
  writeAsset("broken.png", "not a png at all");
  struct Case {
    const char* file;
    const char* logs;
  };
  const Case cases[] = {{"missing.png", "not found"}, {"broken.png", "not a readable"}};
  for (const Case& c : cases) {
    // Cleared for each case, so that the line counted below comes from this call.
    logLines_.clear();
    EXPECT_EQ(engine::TextureCache::getInstance()->addImage(c.file), nullptr) << c.file;
    EXPECT_EQ(logLines_.size(), 1u) << c.file;
    EXPECT_TRUE(logged(c.logs)) << c.file;
  }
}
