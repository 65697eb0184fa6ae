#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/assets/SpriteFrame.h"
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

  // Adds or replaces one frame under `name`.
  void addSpriteFrame(RefPtr<SpriteFrame> frame, const std::string& name);
  // The frame of that name, else null.
  SpriteFrame* getSpriteFrameByName(const std::string& name) const;
  void removeSpriteFrames();

 private:
  bool addSheet(const std::string& plist, const std::string* textureFile);

  std::map<std::string, RefPtr<SpriteFrame>> frames_;
  std::set<std::string> loadedSheets_;
};

}  // namespace engine
