/*
 * Points the engine's shared file and cache objects at a temporary folder for one test and puts
 * the earlier root and search paths back afterwards. SetUp has to save those settings before it
 * overwrites them.
 */
#include "tests/engine/assets/TempAssets.h"

#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "tests/kit/ImageBytes.h"

namespace assets_test {

namespace {

// Both caches outlive a test, so this runs before and after each one to keep entries from leaking
// into the next.
void emptyCaches() {
  engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
  engine::TextureCache::getInstance()->removeAllTextures();
}

}  // namespace

void TempAssets::SetUp() {
  engine::FileUtils* files = engine::FileUtils::getInstance();
  previousRoot_ = files->assetsRoot();
  previousSearchPaths_ = files->searchPaths();
  files->setAssetsRoot(assets_.path());
  files->setSearchPaths({});
  emptyCaches();
  engine::setLogSink([this](const std::string& line) { logLines_.push_back(line); });
}

void TempAssets::TearDown() {
  // The sink's lambda holds `this`, so it must be gone before the fixture is destroyed.
  engine::setLogSink({});
  emptyCaches();
  engine::FileUtils* files = engine::FileUtils::getInstance();
  files->setAssetsRoot(previousRoot_);
  files->setSearchPaths(previousSearchPaths_);
}

void TempAssets::writeAsset(const std::string& name, const std::string& bytes) {
  kit::writeFile(assets_.file(name), bytes);
}

bool TempAssets::logged(const std::string& part) const {
  for (const std::string& line : logLines_) {
    if (line.find(part) != std::string::npos) return true;
  }
  return false;
}

}  // namespace assets_test
