/*
 * Keeps sprite frames by name and, for each sheet's full path, the names it added. Sheets arrive
 * in two ways: addSheet() reads and parses the plist itself, while SheetLoader calls
 * addParsedSheet() directly with a parsed one. Both end in addSpriteFrame(), where a later frame
 * replaces an earlier one of the same name, whichever sheet it came from.
 */
#include "engine/assets/SpriteFrameCache.h"

#include <optional>
#include <utility>

#include "engine/assets/SpriteSheet.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

// Backends read the frame's pixels straight from the texture, so they must be there.
bool fitsIn(const Rect& region, const Texture& texture) {
  // The far edges are inclusive: in a texture 128 wide, a region at x 100 may be 28 wide but not
  // 29. The near edges need no test for parsed frames, as parseSpriteSheet() refuses negative
  // origins.
  return region.getMaxX() <= static_cast<float>(texture.getPixelsWide()) &&
         region.getMaxY() <= static_cast<float>(texture.getPixelsHigh());
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
  static SpriteFrameCache instance;
  return &instance;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) { return addSheet(plist, nullptr); }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
  return addSheet(plist, &textureFile);
}

bool SpriteFrameCache::addSheet(const std::string& plist, const std::string* textureFile) {
  FileUtils* files = FileUtils::getInstance();
  std::string sheetPath = files->fullPathForFilename(plist);
  if (sheetPath.empty()) {
    log("sprite sheet %s not found in the assets; check the name and the search paths", plist.c_str());
    return false;
  }
  // Keyed by full path, so two names that find the same file count as one sheet. A different
  // `textureFile` on a second call has no effect.
  if (sheetFrames_.count(sheetPath)) return true;

  std::optional<std::string> text = FileUtils::readFile(sheetPath);
  std::optional<SpriteSheet> sheet = text ? parseSpriteSheet(*text, plist) : std::nullopt;
  // Nothing is recorded for a sheet that failed, so a later call reads the file again.
  if (!sheet) return false;

  std::string texturePath = textureFile ? *textureFile : textureBesideSheet(sheetPath, sheet->textureFileName);
  addParsedSheet(plist, sheetPath, std::move(*sheet), TextureCache::getInstance()->addImage(texturePath));
  return true;
}

void SpriteFrameCache::addParsedSheet(const std::string& plist, const std::string& sheetPath, SpriteSheet sheet,
                                      Texture* pictures) {
  // Checked here too, because SheetLoader comes in without passing through addSheet().
  if (sheetFrames_.count(sheetPath)) return;
  RefPtr<Texture> texture(pictures);
  if (!texture) log("sprite sheet %s: its frames are added without pixels", plist.c_str());

  std::vector<std::string> names;
  for (SpriteSheetFrame& description : sheet.frames) {
    // The description is moved into the frame, so from here on the name has to be read from the
    // frame.
    auto frame = makeRef<SpriteFrame>(std::move(description), texture);
    if (texture && !fitsIn(frame->getTextureRegion(), *texture)) {
      log("sprite sheet %s: frame '%s' skipped: it reaches outside its texture", plist.c_str(),
          frame->getName().c_str());
      continue;
    }
    names.push_back(frame->getName());
    addSpriteFrame(frame, frame->getName());
  }
  // Recorded even when every frame was skipped, so such a sheet is not read again either.
  sheetFrames_[sheetPath] = std::move(names);
}

void SpriteFrameCache::addSpriteFrame(RefPtr<SpriteFrame> frame, const std::string& name) {
  // A null frame is ignored and leaves an existing entry of that name in place.
  if (frame) frames_[name] = std::move(frame);
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
  auto found = frames_.find(name);
  return found == frames_.end() ? nullptr : found->second.get();
}

const std::vector<std::string>& SpriteFrameCache::getFrameNamesOfSheet(const std::string& plist) const {
  // Static, so that the reference returned for an unknown sheet stays valid after the call.
  static const std::vector<std::string> none;
  auto found = sheetFrames_.find(FileUtils::getInstance()->fullPathForFilename(plist));
  return found == sheetFrames_.end() ? none : found->second;
}

void SpriteFrameCache::removeSpriteFrames() {
  frames_.clear();
  // Both maps go together: a path left in here would make addSheet() return early and its frames
  // would stay missing.
  sheetFrames_.clear();
}

}  // namespace engine
