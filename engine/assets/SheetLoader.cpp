/*
 * Prepares sheets on worker threads and hands them to the caches on the main thread. The
 * constructor resolves paths and settles which sheet decodes which texture, then starts the
 * workers, which fill one slot of prepared_ per sheet. step() empties the slots in sheet order,
 * however the workers finish, with added_ as its place. mutex_ guards the slots, and claimed_ once
 * the workers run; the paths and sheets are not changed after that and are read without it.
 */
#include "engine/assets/SheetLoader.h"

#include <sched.h>

#include <algorithm>
#include <utility>

#include "engine/assets/PictureDecoder.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/BackgroundWork.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {
// The cores this process may run on (its affinity, which pinning narrows), at least one.
std::size_t usableCores() {
  cpu_set_t cores;
  if (sched_getaffinity(0, sizeof cores, &cores) == 0) return std::max(1, CPU_COUNT(&cores));
  // hardware_concurrency() may return 0 when the count is unknown.
  return std::max(1u, std::thread::hardware_concurrency());
}
}  // namespace

// prepared_ gets its full size here, so it never reallocates under the workers.
SheetLoader::SheetLoader(std::vector<Sheet> sheets) : sheets_(std::move(sheets)), prepared_(sheets_.size()) {
  FileUtils* files = FileUtils::getInstance();
  for (const Sheet& sheet : sheets_) {
    texturePaths_.push_back(TextureCache::keyFor(sheet.texture));
    framesPaths_.push_back(files->fullPathForFilename(sheet.frames));
    // The insert comes last so that a sheet decoded on first use claims nothing; a later sheet
    // naming the same file can still decode it.
    decodesTexture_.push_back(!sheet.decodedOnFirstUse && !texturePaths_.back().empty() &&
                              claimed_.insert(texturePaths_.back()).second);
  }
  // Without a drawing backend that wants pixels, textures carry their sizes only.
  decodePixels_ = TextureCache::getInstance()->wantsPixels();
  // The threads start last because they read the members set above. With 8 cores and 3 sheets, 3
  // start; with no sheets, one starts and returns at once.
  std::size_t workers = std::min(usableCores(), std::max<std::size_t>(sheets_.size(), 1));
  for (std::size_t i = 0; i < workers; ++i) workers_.emplace_back([this] { prepareSheets(); });
}

SheetLoader::~SheetLoader() {
  // Set before joining, so that workers leave their loops early; they use this object's members
  // and must end before those go.
  stopping_ = true;
  for (std::thread& worker : workers_) worker.join();
}

bool SheetLoader::claim(const std::string& fullPath) {
  std::lock_guard<std::mutex> lock(mutex_);
  return !fullPath.empty() && claimed_.insert(fullPath).second;
}

std::shared_ptr<PictureData> SheetLoader::decode(const std::string& fullPath) const {
  if (!decodePixels_ || fullPath.empty()) return nullptr;
  std::optional<std::string> bytes = FileUtils::readFile(fullPath);
  const char* problem = nullptr;
  // The problem text is dropped: null pixels send step() through the ordinary addImage, which
  // tries again.
  return bytes ? decodePictureQuietly(*bytes, problem, &stopping_) : nullptr;
}

void SheetLoader::prepareSheets() {
  while (!stopping_) {
    // The atomic increment gives each index to one worker. The counter may run past the last
    // sheet, which the next line catches.
    std::size_t index = nextToPrepare_++;
    if (index >= sheets_.size()) return;
    prepare(index);
  }
}

void SheetLoader::prepare(std::size_t index) {
  Prepared result;
  if (decodesTexture_[index]) result.texturePixels = decode(texturePaths_[index]);
  const std::string& framesPath = framesPaths_[index];
  std::optional<std::string> text = framesPath.empty() ? std::nullopt : FileUtils::readFile(framesPath);
  if (text) {
    result.frames = parseSpriteSheet(*text, sheets_[index].frames, &result.problems);
    if (result.frames) {
      result.framesTexture = textureBesideSheet(framesPath, result.frames->textureFileName);
      if (!sheets_[index].decodedOnFirstUse && claim(result.framesTexture)) {
        result.framesTexturePixels = decode(result.framesTexture);
      }
    }
  }
  result.ready = true;
  {
    // The slow work is done by now, so the lock is held only for a move and step() is hardly
    // delayed.
    std::lock_guard<std::mutex> lock(mutex_);
    prepared_[index] = std::move(result);
  }
  preparedOne_.notify_all();
}

void SheetLoader::step() {
  if (isDone()) return;
  const Sheet& sheet = sheets_[added_];
  Prepared mine;
  {
    std::unique_lock<std::mutex> lock(mutex_);
    // Unless background work is awaited, a sheet that is not ready just ends this step, and a
    // later one asks again.
    if (isBackgroundWorkAwaited()) preparedOne_.wait(lock, [this] { return prepared_[added_].ready; });
    if (!prepared_[added_].ready) return;
    mine = std::move(prepared_[added_]);
  }
  TextureCache* textures = TextureCache::getInstance();
  SpriteFrameCache* frames = SpriteFrameCache::getInstance();
  // A file several sheets share carries its pixels with the first of them, added already.
  auto add = [&](const std::string& path, std::shared_ptr<PictureData> pixels) {
    return sheet.decodedOnFirstUse ? textures->addImageDecodedOnFirstUse(path)
                                   : textures->addImage(path, std::move(pixels));
  };
  add(sheet.texture, std::move(mine.texturePixels));
  for (const std::string& problem : mine.problems) log("%s", problem.c_str());
  if (mine.frames) {
    Texture* texture = add(mine.framesTexture, std::move(mine.framesTexturePixels));
    frames->addParsedSheet(sheet.frames, framesPaths_[added_], std::move(*mine.frames), texture);
  } else if (mine.problems.empty()) {
    frames->addSpriteFramesWithFile(sheet.frames);
  }
  // Counts failed sheets too, so one bad sheet cannot hold up those behind it.
  ++added_;
}

}  // namespace engine
