#include "engine/assets/SheetLoader.h"

#include <utility>

#include "engine/assets/PictureDecoder.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/BackgroundWork.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

SheetLoader::SheetLoader(std::vector<Sheet> sheets) : sheets_(std::move(sheets)), prepared_(sheets_.size()) {
  FileUtils* files = FileUtils::getInstance();
  for (const Sheet& sheet : sheets_) {
    texturePaths_.push_back(TextureCache::keyFor(sheet.texture));
    framesPaths_.push_back(files->fullPathForFilename(sheet.frames));
  }
  // Without a drawing backend that wants pixels, textures carry their sizes only.
  decodePixels_ = TextureCache::getInstance()->wantsPixels();
  worker_ = std::thread([this] { prepareAll(); });
}

SheetLoader::~SheetLoader() {
  stopping_ = true;
  worker_.join();
}

std::shared_ptr<PictureData> SheetLoader::decodeOnce(const std::string& fullPath,
                                                     std::set<std::string>& decoded) const {
  if (!decodePixels_ || fullPath.empty() || !decoded.insert(fullPath).second) return nullptr;
  std::optional<std::string> bytes = FileUtils::readFile(fullPath);
  const char* problem = nullptr;
  return bytes ? decodePictureQuietly(*bytes, problem) : nullptr;
}

void SheetLoader::prepareAll() {
  std::set<std::string> decoded;
  for (std::size_t i = 0; i < sheets_.size() && !stopping_; ++i) {
    Prepared result;
    result.texturePixels = decodeOnce(texturePaths_[i], decoded);
    std::optional<std::string> text = framesPaths_[i].empty() ? std::nullopt : FileUtils::readFile(framesPaths_[i]);
    if (text) {
      result.frames = parseSpriteSheet(*text, sheets_[i].frames, &result.problems);
      if (result.frames) {
        result.framesTexture = textureBesideSheet(framesPaths_[i], result.frames->textureFileName);
        result.framesTexturePixels = decodeOnce(result.framesTexture, decoded);
      }
    }
    result.ready = true;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      prepared_[i] = std::move(result);
    }
    preparedOne_.notify_one();
  }
}

void SheetLoader::step() {
  if (isDone()) return;
  const Sheet& sheet = sheets_[added_];
  Prepared mine;
  {
    std::unique_lock<std::mutex> lock(mutex_);
    if (isBackgroundWorkAwaited()) preparedOne_.wait(lock, [this] { return prepared_[added_].ready; });
    if (!prepared_[added_].ready) return;
    mine = std::move(prepared_[added_]);
  }
  TextureCache* textures = TextureCache::getInstance();
  SpriteFrameCache* frames = SpriteFrameCache::getInstance();
  // A file several sheets share carries its pixels with the first of them, added already.
  textures->addImage(sheet.texture, std::move(mine.texturePixels));
  for (const std::string& problem : mine.problems) log("%s", problem.c_str());
  if (mine.frames) {
    Texture* texture = textures->addImage(mine.framesTexture, std::move(mine.framesTexturePixels));
    frames->addParsedSheet(sheet.frames, framesPaths_[added_], std::move(*mine.frames), texture);
  } else if (mine.problems.empty()) {
    frames->addSpriteFramesWithFile(sheet.frames);
  }
  ++added_;
}

}  // namespace engine
