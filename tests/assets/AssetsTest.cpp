#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <string>
#include <vector>

#include "engine/assets/FontCache.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/platform/FileUtils.h"
#include "frame/GameFont.h"
#include "frame/launch/SplashSheets.h"
#include "tests/kit/Kit.h"
#include "tests/kit/SplashSheetsLoaded.h"

// Every picture, sheet, sound and font name the game's code asks for must be in the assets, so no screen can
// ask for art that is not there. Names the code forms itself come from the code's own tables; names the
// generator wrote come from its manifest, which this test also holds to the sheets.
namespace {
constexpr const char* kEngineFont = "fonts/default.ttf";

rapidjson::Document readManifest() {
  rapidjson::Document manifest;
  std::string text = engine::FileUtils::getInstance()->getStringFromFile("artworks/manifest.json").value_or("");
  manifest.Parse(text.c_str());
  return manifest;
}

}  // namespace

TEST(Assets, EverySplashSheetLoadsWithItsOwnTexture) {
  kit::Kit kit;
  kit::loadSplashSheets();
  for (const SplashSheet& sheet : kSplashSheets) {
    std::string frames = sheet.frames;
    std::string ownTexture = frames.substr(0, frames.rfind(".plist")) + ".pvr.ccz";
    EXPECT_NE(engine::TextureCache::getInstance()->addImage(ownTexture), nullptr) << ownTexture;
  }
}

TEST(Assets, EveryGeneratedFrameIsInTheSplashSheets) {
  kit::Kit kit;
  kit::loadSplashSheets();
  rapidjson::Document manifest = readManifest();
  ASSERT_TRUE(manifest.IsObject() && manifest.HasMember("frames") && manifest["frames"].IsObject())
      << "assets/artworks/manifest.json is missing or unreadable: run `make assets`";
  int frames = 0;
  for (const auto& frame : manifest["frames"].GetObject()) {
    EXPECT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame.name.GetString()), nullptr)
        << frame.name.GetString();
    ++frames;
  }
  EXPECT_GT(frames, 0);
}

TEST(Assets, EveryLooseFileAndSoundExists) {
  kit::Kit kit;
  rapidjson::Document manifest = readManifest();
  ASSERT_TRUE(manifest.IsObject());
  for (const char* list : {"files", "sounds"}) {
    ASSERT_TRUE(manifest.HasMember(list) && manifest[list].IsArray()) << list;
    for (const auto& name : manifest[list].GetArray()) {
      ASSERT_TRUE(name.IsString());
      EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(name.GetString())) << name.GetString();
    }
  }
}

TEST(Assets, TheFontsTheCodeNamesOpen) {
  kit::Kit kit;
  for (const char* font : {kGameFont, kEngineFont}) {
    EXPECT_NE(engine::FontCache::getInstance()->getFont(font, 24), nullptr) << font;
  }
}
