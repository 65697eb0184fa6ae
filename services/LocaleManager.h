#pragma once

#include <rapidjson/document.h>

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"

namespace engine {
class Sprite;
class SpriteFrame;
}  // namespace engine

// The game's text language (Japanese or English) and the texts of that language, looked up by key in
// "localized_ja.json" or "localized_en.json" from the assets. The language follows the device unless one
// was stored earlier under "KEY_LANGUAGE". A key that is missing, or holds something other than the text
// asked for, gives the caller's default, or the key itself when the default is empty.
class LocaleManager {
 public:
  // The process-wide manager, created on first use.
  static LocaleManager* getInstance();
  // Deletes the manager so that the next getInstance() reads the language and the file again.
  static void destroyInstance();

  ~LocaleManager();
  LocaleManager(const LocaleManager&) = delete;
  LocaleManager& operator=(const LocaleManager&) = delete;

  std::string getString(const std::string& key, const std::string& defaultValue) const;
  // Walks nested arrays: indices {2, 0} is element 0 of element 2 of the key's array. A key holding a
  // plain text gives that text whatever the indices.
  std::string getString(const std::string& key, const std::vector<int>& indices, const std::string& defaultValue) const;
  // The element count of the key's array, 0 when the key holds no array.
  int getStringArraySize(const std::string& key) const;

  // A new sprite of the picture named under the key: a sprite-frame name when `fromFrameCache`, else a file
  // name. Nothing when the key holds no text.
  engine::RefPtr<engine::Sprite> getSprite(const std::string& key, bool fromFrameCache) const;
  // The frame of that sprite, or nothing.
  engine::RefPtr<engine::SpriteFrame> getSpriteFrame(const std::string& key, bool fromFrameCache) const;

  int getLanguage() const { return language_; }
  // Whether the language came from storage when the manager was made.
  bool isSpecified() const { return specified_; }
  // Switches to English or Japanese and stores the choice. Refused for any other language, and for the
  // current language once one is specified. isSpecified() keeps its value until the next start.
  bool setLanguage(int language);

  // The device bridge's region: 0 Japan, 1 China, 2 anywhere else.
  int getRegion() const;
  std::string getRegionString() const;
  std::string getLanguageString() const;

 private:
  LocaleManager();
  void loadDocument();

  int language_;
  bool specified_;
  rapidjson::Document document_;
};

// The process-wide manager's getString(key, defaultValue).
std::string LocalizedString(const std::string& key, const std::string& defaultValue);
