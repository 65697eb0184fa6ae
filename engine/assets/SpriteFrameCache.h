#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteSheet.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Sprite frames by name, filled from plist sprite sheets.
class SpriteFrameCache {
 public:
  static SpriteFrameCache* getInstance();

  // Adds the frames of a plist sheet found through FileUtils. Its texture is the file
  // the sheet's metadata names, next to the plist (the plist's name ending in .png when
  // it names none), or `textureFile` as given. A sheet already added is not read again.
  // A missing texture still adds the frames (without pixels); a missing or unreadable
  // sheet adds nothing. Each problem is one log line; false when the sheet was unusable.
  bool addSpriteFramesWithFile(const std::string& plist);
  bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);

  // Adds the frames of a sheet read and parsed already (by the sheet loader's worker)
  // from the file at `sheetPath`, on `texture` (null: the frames come without pixels).
  // A sheet already added is not added again.
  void addParsedSheet(const std::string& plist, const std::string& sheetPath, SpriteSheet sheet, Texture* texture);
  // Adds or replaces one frame under `name`.
  void addSpriteFrame(RefPtr<SpriteFrame> frame, const std::string& name);
  // The frame of that name, else null.
  SpriteFrame* getSpriteFrameByName(const std::string& name) const;
  // The names of the frames a sheet added, in the sheet's order; empty for a sheet not added.
  const std::vector<std::string>& getFrameNamesOfSheet(const std::string& plist) const;
  void removeSpriteFrames();

 private:
  bool addSheet(const std::string& plist, const std::string* textureFile);

  std::map<std::string, RefPtr<SpriteFrame>> frames_;
  // Frame names by the full path of the sheet that added them; a sheet in here is not read again.
  std::map<std::string, std::vector<std::string>> sheetFrames_;
};

}  // namespace engine
