/*
 * Settles the text language, loads that language's JSON file into one document and answers text
 * and picture lookups from it. The constructor fixes the language before loadDocument runs, since
 * the file name depends on it; setLanguage changes it later and loads again. A lookup finds its
 * key with memberOf, then turns the value into text with textOf or walk, and the string getters
 * end in fallbackFor when no text came out.
 */
#include "services/LocaleManager.h"

#include <optional>

#include "bridge/CommonFunction.h"
#include "engine/base/ClearThenDelete.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "services/DataManager.h"

namespace {
LocaleManager* instance = nullptr;

constexpr char kLanguageKey[] = "KEY_LANGUAGE";
// Also what loadData gives for an encrypted int it cannot read, so an unreadable entry counts as
// no choice and the device's language decides.
constexpr int kNoStoredLanguage = -1;
constexpr char kJapaneseFile[] = "localized_ja.json";
constexpr char kEnglishFile[] = "localized_en.json";
constexpr char kRegionsKey[] = "TEXT_REGIONS";
constexpr char kLanguagesKey[] = "TEXT_LANGUAGES";

std::string fallbackFor(const std::string& key, const std::string& defaultValue) {
  return defaultValue.empty() ? key : defaultValue;
}

std::optional<std::string> textOf(const rapidjson::Value& value) {
  if (!value.IsString()) return std::nullopt;
  // The explicit length keeps a text whole even when it holds a NUL character.
  return std::string(value.GetString(), value.GetStringLength());
}

// The member under key when the document is an object that has it.
const rapidjson::Value* memberOf(const rapidjson::Document& document, const std::string& key) {
  // FindMember needs an object, and the document is null after a failed load.
  if (!document.IsObject()) return nullptr;
  // StringRef points at the key's characters without copying them, which is enough for the search.
  // The pointer returned below leads into the document and holds only until loadDocument swaps in
  // another.
  auto found = document.FindMember(rapidjson::StringRef(key.data(), key.size()));
  return found == document.MemberEnd() ? nullptr : &found->value;
}

// The text reached by following indices through nested arrays, if every step lands on an element.
std::optional<std::string> walk(const rapidjson::Value& array, const std::vector<int>& indices) {
  const rapidjson::Value* at = &array;
  for (int index : indices) {
    // The sign is tested before the cast, which would turn -1 into a huge unsigned index. With
    // ["a", "b"], {1} reaches "b", while {1, 0} gives nothing because "b" is not an array.
    if (!at->IsArray() || index < 0 || rapidjson::SizeType(index) >= at->Size()) return std::nullopt;
    at = &(*at)[rapidjson::SizeType(index)];
  }
  return indices.empty() ? std::nullopt : textOf(*at);
}
}  // namespace

LocaleManager* LocaleManager::getInstance() {
  if (!instance) instance = new LocaleManager();
  return instance;
}

void LocaleManager::destroyInstance() { engine::clearThenDelete(instance); }

LocaleManager::LocaleManager() {
  int device = engine::Application::getCurrentLanguage();
  int stored = DataManager::getInstance()->loadData(kLanguageKey, kNoStoredLanguage, true);
  specified_ = stored != kNoStoredLanguage;
  if (specified_) {
    language_ = stored;
  } else {
    language_ = device == engine::kLanguageJapanese ? engine::kLanguageJapanese : engine::kLanguageEnglish;
  }
  loadDocument();
}

LocaleManager::~LocaleManager() = default;

void LocaleManager::loadDocument() {
  auto* files = engine::FileUtils::getInstance();
  std::string name = language_ == engine::kLanguageJapanese ? kJapaneseFile : kEnglishFile;
  // Without an English file the Japanese texts are shown, while language_ stays English.
  if (!files->isFileExist(name)) name = kJapaneseFile;

  // Parsed into a fresh document: a failed parse would leave the old texts in place otherwise.
  rapidjson::Document fresh;
  if (std::optional<std::string> text = files->getStringFromFile(name)) {
    if (engine::parseJson(*text, fresh).IsError()) {
      engine::log("locale: %s is not valid JSON; every text shows its default", name.c_str());
    }
  } else {
    engine::log("locale: %s not found in the assets folder %s; every text shows its default", name.c_str(),
                files->assetsRoot().c_str());
  }
  // Runs after a failure too: fresh is then null and replaces the old texts, which are freed with
  // it on return.
  document_.Swap(fresh);
}

std::string LocaleManager::getString(const std::string& key, const std::string& defaultValue) const {
  const rapidjson::Value* member = memberOf(document_, key);
  std::optional<std::string> text = member ? textOf(*member) : std::nullopt;
  // An empty text in the file is still a text and is returned as it is; only a missing or
  // non-string value takes the fallback.
  return text ? *text : fallbackFor(key, defaultValue);
}

std::string LocaleManager::getString(const std::string& key, const std::vector<int>& indices,
                                     const std::string& defaultValue) const {
  const rapidjson::Value* member = memberOf(document_, key);
  std::optional<std::string> text;
  if (member && member->IsString()) {
    text = textOf(*member);
  } else if (member) {
    text = walk(*member, indices);
  }
  return text ? *text : fallbackFor(key, defaultValue);
}

engine::RefPtr<engine::Sprite> LocaleManager::getSprite(const std::string& key, bool fromFrameCache) const {
  const rapidjson::Value* member = memberOf(document_, key);
  std::optional<std::string> picture = member ? textOf(*member) : std::nullopt;
  if (!picture) return nullptr;
  return fromFrameCache ? engine::Sprite::createWithSpriteFrameName(*picture) : engine::Sprite::create(*picture);
}

engine::RefPtr<engine::SpriteFrame> LocaleManager::getSpriteFrame(const std::string& key, bool fromFrameCache) const {
  engine::RefPtr<engine::Sprite> sprite = getSprite(key, fromFrameCache);
  // The frame is handed over in its own RefPtr because the sprite made to find it goes away on
  // return.
  return sprite ? engine::RefPtr<engine::SpriteFrame>(sprite->getSpriteFrame()) : nullptr;
}

// Counts the outermost elements only: [["a", "b"], ["c"]] gives 2.
int LocaleManager::getStringArraySize(const std::string& key) const {
  const rapidjson::Value* member = memberOf(document_, key);
  return member && member->IsArray() ? int(member->Size()) : 0;
}

bool LocaleManager::setLanguage(int language) {
  if (language != engine::kLanguageEnglish && language != engine::kLanguageJapanese) return false;
  // While nothing was stored at start, choosing the current language still goes through, so the
  // choice gets stored and no longer follows the device.
  if (specified_ && language == language_) return false;
  language_ = language;
  DataManager::getInstance()->saveData(kLanguageKey, language, true);
  loadDocument();
  return true;
}

int LocaleManager::getRegion() const { return CommonFunction::getInstance()->getRegion(); }

std::string LocaleManager::getRegionString() const {
  // The region doubles as the index into the "TEXT_REGIONS" array, so its texts must stand in the
  // order Japan, China, elsewhere.
  int region = getRegion();
  int index = region == CommonFunction::kRegionJapan || region == CommonFunction::kRegionChina
                  ? region
                  : CommonFunction::kRegionOther;
  return getString(kRegionsKey, {index}, "");
}

std::string LocaleManager::getLanguageString() const {
  // The "TEXT_LANGUAGES" array holds English at 0 and Japanese at 1, whatever numbers the engine
  // gives the languages.
  return getString(kLanguagesKey, {language_ == engine::kLanguageJapanese ? 1 : 0}, "");
}

std::string LocalizedString(const std::string& key, const std::string& defaultValue) {
  return LocaleManager::getInstance()->getString(key, defaultValue);
}
