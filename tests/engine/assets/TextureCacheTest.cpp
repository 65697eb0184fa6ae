/*
 * Checks how the texture cache turns picture files into textures, using a fixture that gives each
 * test an empty cache, a temporary assets root and captured log lines. Tests write small generated
 * pictures, ask the cache for them by name and compare sizes, pointers and log lines. The last
 * test instead replaces the file source with an in-memory map and follows a real sheet from its
 * plist through the sprite-frame cache to a decoded texture. That source and the pixel decoder are
 * shared state, so the test removes both before it ends.
 */
#include "engine/assets/TextureCache.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/ImageHeader.h"
#include "engine/assets/PictureDecoder.h"
#include "engine/assets/SpriteFrameCache.h"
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
  // The cache has to recognise the file behind a name, not the spelling: a "./" in the path, or a
  // short name found through a search path, must give the same pointer and not a second texture.
  EXPECT_EQ(cache->addImage("artworks/./Home-1.pvr.ccz"), first);
  engine::FileUtils::getInstance()->addSearchPath("artworks");
  EXPECT_EQ(cache->addImage("Home-1.pvr.ccz"), first);
  EXPECT_EQ(cache->getTextureForKey("Home-1.pvr.ccz"), first);
}

TEST_F(TextureCacheTest, AMissingOrUnreadablePictureGivesNoTextureAndOneLine) {
  writeAsset("broken.png", "not a png at all");
  struct Case {
    const char* file;
    const char* logs;
  };
  // The two cases fail at different steps: missing.png was never written, so the lookup fails,
  // while broken.png is found but its bytes are no picture.
  const Case cases[] = {{"missing.png", "not found"}, {"broken.png", "not a readable"}};
  for (const Case& c : cases) {
    // Emptied for each case, so that the count of one below is this file's own line.
    logLines_.clear();
    EXPECT_EQ(engine::TextureCache::getInstance()->addImage(c.file), nullptr) << c.file;
    EXPECT_EQ(logLines_.size(), 1u) << c.file;
    EXPECT_TRUE(logged(c.logs)) << c.file;
  }
}

// As inside a phone's package: the assets exist only to the file layer's installed source (here a map in
// memory under a root no plain file read reaches); the game's own sheets and pictures still load, sizes and
// pixels, and a picture's size costs only the start of its file.
TEST_F(TextureCacheTest, TheGamesSheetsAndPicturesLoadFromTheFileLayersSourceAlone) {
  // The environment variable must be set, because a std::string cannot be built from the null that
  // getenv returns otherwise.
  const std::string source = std::string(std::getenv("MIRELO4_SOURCE_DIR")) + "/assets/";
  const std::string root = "/nowhere-on-disk/assets";
  std::map<std::string, std::string> package;
  // The real files are copied into the map while reads still go to the disk; value() throws if one
  // of them cannot be read.
  for (const char* name : {"artworks/Common-1.plist", "artworks/Common-1.pvr.ccz", "share.png"}) {
    package[root + "/" + name] = engine::FileUtils::readFile(source + name).value();
  }
  // Holds the byte limit of each successful read, which later shows how much of a file was asked
  // for.
  std::vector<std::size_t> asked;
  engine::FileUtils::setFileSource({[&](const std::string& path) { return package.count(path) > 0; },
                                    [&](const std::string& path, std::size_t maxBytes) -> std::optional<std::string> {
                                      auto found = package.find(path);
                                      if (found == package.end()) return std::nullopt;
                                      asked.push_back(maxBytes);
                                      // substr stops at the end of the string, so a limit beyond
                                      // the file's size gives the whole file.
                                      return found->second.substr(0, maxBytes);
                                    }});
  engine::FileUtils::getInstance()->setAssetsRoot(root);
  engine::TextureCache* cache = engine::TextureCache::getInstance();
  cache->setPixelDecoder([](const engine::Texture& texture) { return engine::decodeTextureFile(texture); });

  EXPECT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("artworks/Common-1.plist"));
  EXPECT_FALSE(engine::SpriteFrameCache::getInstance()->getFrameNamesOfSheet("artworks/Common-1.plist").empty());
  engine::Texture* sheet = cache->getTextureForKey("artworks/Common-1.pvr.ccz");
  ASSERT_NE(sheet, nullptr);
  EXPECT_NE(sheet->getBackendHandle(), nullptr) << "the sheet's pixels";
  // Forgets the reads made for the sheet, leaving only those for share.png to compare.
  asked.clear();
  engine::Texture* share = cache->addImageDecodedOnFirstUse("share.png");
  ASSERT_NE(share, nullptr);
  EXPECT_GT(share->getPixelsWide(), 0);
  EXPECT_EQ(asked, std::vector<std::size_t>{engine::kImageHeaderBytes}) << "only the header, for the size";
  EXPECT_TRUE(logLines_.empty()) << logLines_.front();

  cache->setPixelDecoder({});
  // The installed functions refer to the local map and vector, so they must be gone before those
  // are destroyed.
  engine::FileUtils::setFileSource({});
}
