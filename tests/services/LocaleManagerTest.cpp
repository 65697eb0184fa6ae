/*
 * Checks which language LocaleManager picks, which text file it loads, and how texts, array sizes,
 * names and sprites are looked up there. At a start, a language stored under KEY_LANGUAGE wins
 * over the device's; without one, a Japanese device gets Japanese and the other devices tried get
 * English. Tests write JSON files into a temporary assets folder and then call startOn for a new
 * manager, so files and stored language must be in place before that call. Folders, device
 * language, bridge and store are process-wide, and the fixture resets them afterwards.
 */
#include "services/LocaleManager.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bridge/CommonFunction.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "services/DataManager.h"
#include "services/Settings.h"
#include "tests/kit/BlankFrames.h"
#include "tests/kit/TempFolder.h"

using engine::kLanguageEnglish;
using engine::kLanguageFrench;
using engine::kLanguageJapanese;

namespace {
// WHICH names the file it is in, so one lookup tells which file was loaded.
constexpr char kJapaneseTexts[] = R"({"WHICH": "ja", "TEXT_LANGUAGES": ["english", "japanese"]})";
constexpr char kEnglishTexts[] = R"({"WHICH": "en", "TEXT_LANGUAGES": ["english", "japanese"]})";

class FixedRegion : public CommonFunction {
 public:
  explicit FixedRegion(int region) : region_(region) {}
  int getRegion() override { return region_; }

 private:
  int region_;
};

class LocaleManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Saved before they are replaced, so that TearDown can give later tests the folders they
    // expect.
    previousRoot = files()->assetsRoot();
    previousWritable = files()->getWritablePath();
    files()->setAssetsRoot(assets.path());
    files()->setWritablePath(data.path());
    // The key has to be on disk before the reload, since the language is stored encrypted with it.
    write("settings.json", R"({"storage_key": "test-key-123"})");
    Settings::getInstance()->reload();
    freshStore();
    LocaleManager::destroyInstance();
  }
  void TearDown() override {
    LocaleManager::destroyInstance();
    DataManager::destroyInstance();
    engine::KeyValueStore::closeShared();
    CommonFunction::setInstance(nullptr);
    engine::Application::useEnvironmentLanguage();
    files()->setAssetsRoot(previousRoot);
    files()->setWritablePath(previousWritable);
  }

  static engine::FileUtils* files() { return engine::FileUtils::getInstance(); }
  // A store kept in memory, with nothing in it.
  static void freshStore() {
    // freshStore is also called between table rows without closing the store first; opening again
    // is what makes the entries of the previous row disappear.
    DataManager::destroyInstance();
    engine::KeyValueStore::openShared("");
  }
  // The temporary stream is destroyed at the end of the statement, which closes the file, so the
  // text is written out before a manager reads it.
  void write(const std::string& name, const std::string& text) { std::ofstream(assets.file(name)) << text; }
  void writeBothFiles() {
    write("localized_ja.json", kJapaneseTexts);
    write("localized_en.json", kEnglishTexts);
  }
  void writeEnglish(const std::string& text) { write("localized_en.json", text); }
  // The manager of an app start on a device of that language.
  static LocaleManager* startOn(int deviceLanguage) {
    // The device language is set before the manager is created, because the choice is made at that
    // point. Each call also destroys the previous manager, so pointers from earlier calls must not
    // be used again.
    engine::Application::setCurrentLanguage(deviceLanguage);
    LocaleManager::destroyInstance();
    return LocaleManager::getInstance();
  }
  static void storeLanguage(int language) { DataManager::getInstance()->saveData("KEY_LANGUAGE", language, true); }
  // -1 comes back when nothing is stored and also when the entry can't be deciphered. setLanguage
  // refuses -1, so it can't be mixed up with a choice saved that way.
  static int storedLanguage() { return DataManager::getInstance()->loadData("KEY_LANGUAGE", -1, true); }

  kit::TempFolder assets;
  kit::TempFolder data;
  std::string previousRoot;
  std::string previousWritable;
};
}  // namespace

TEST_F(LocaleManagerTest, LanguageFollowsTheDeviceUnlessOneIsStored) {
  writeBothFiles();
  const struct {
    const char* name;
    int device;
    std::optional<int> stored;
    int language;
    bool specified;
    const char* file;
  } cases[] = {
      {"French device, nothing stored", kLanguageFrench, std::nullopt, kLanguageEnglish, false, "en"},
      {"English device, nothing stored", kLanguageEnglish, std::nullopt, kLanguageEnglish, false, "en"},
      {"Japanese device, nothing stored", kLanguageJapanese, std::nullopt, kLanguageJapanese, false, "ja"},
      {"Japanese device, English stored", kLanguageJapanese, kLanguageEnglish, kLanguageEnglish, true, "en"},
      {"French device, Japanese stored", kLanguageFrench, kLanguageJapanese, kLanguageJapanese, true, "ja"},
  };
  for (const auto& c : cases) {
    freshStore();
    if (c.stored) storeLanguage(*c.stored);
    LocaleManager* locale = startOn(c.device);
    EXPECT_EQ(locale->getLanguage(), c.language) << c.name;
    EXPECT_EQ(locale->isSpecified(), c.specified) << c.name;
    EXPECT_EQ(locale->getString("WHICH", ""), c.file) << c.name;
  }
}

TEST_F(LocaleManagerTest, UnreadableStoredLanguageCountsAsNothingStored) {
  writeBothFiles();
  // Loading this raw text as an encrypted number gives -1, the same as having no entry, so the
  // device's language is followed.
  engine::KeyValueStore::getInstance()->setStringForKey("KEY_LANGUAGE", "not a stored form");
  LocaleManager* locale = startOn(kLanguageJapanese);
  EXPECT_EQ(locale->getLanguage(), kLanguageJapanese);
  EXPECT_FALSE(locale->isSpecified());
}

TEST_F(LocaleManagerTest, MissingEnglishFileFallsBackToTheJapaneseOne) {
  write("localized_ja.json", kJapaneseTexts);
  LocaleManager* locale = startOn(kLanguageEnglish);
  // The language stays English although the texts come from the other file.
  EXPECT_EQ(locale->getLanguage(), kLanguageEnglish);
  EXPECT_EQ(locale->getString("WHICH", ""), "ja");
}

TEST_F(LocaleManagerTest, MissingOrBrokenFileGivesEveryLookupItsFallback) {
  const struct {
    const char* name;
    std::optional<std::string> english;
  } cases[] = {
      {"no file at all", std::nullopt},
      {"not JSON", R"({"WHICH": "en",)"},
      {"an array at the top", R"(["WHICH", "en"])"},
      {"a string at the top", R"("WHICH")"},
  };
  for (const auto& c : cases) {
    // Clears the file of the previous row. This test writes no Japanese file, so there is nothing
    // to fall back to.
    std::remove(assets.file("localized_en.json").c_str());
    if (c.english) writeEnglish(*c.english);
    LocaleManager* locale = startOn(kLanguageEnglish);
    // An empty default counts as none, so the key itself comes back.
    EXPECT_EQ(locale->getString("WHICH", ""), "WHICH") << c.name;
    EXPECT_EQ(locale->getString("WHICH", "abc"), "abc") << c.name;
    EXPECT_EQ(locale->getString("WHICH", {0}, "abc"), "abc") << c.name;
    EXPECT_EQ(locale->getStringArraySize("WHICH"), 0) << c.name;
  }
}

TEST_F(LocaleManagerTest, MissingKeyGivesTheDefaultOrElseTheKey) {
  writeEnglish(R"({"TEXT_OK": "OK"})");
  LocaleManager* locale = startOn(kLanguageEnglish);
  EXPECT_EQ(locale->getString("TEXT_CANCEL", ""), "TEXT_CANCEL");
  EXPECT_EQ(locale->getString("TEXT_CANCEL", "abc"), "abc");
  EXPECT_EQ(locale->getString("TEXT_OK", "abc"), "OK");
  EXPECT_EQ(LocalizedString("TEXT_OK", ""), "OK");
  EXPECT_EQ(LocalizedString("TEXT_CANCEL", ""), "TEXT_CANCEL");
}

TEST_F(LocaleManagerTest, MemberThatIsNotATextCountsAsAbsent) {
  writeEnglish(R"({"NUMBER": 5, "OBJECT": {"a": "b"}, "ARRAY": ["a"], "BOOL": true, "NULL": null, "EMPTY": ""})");
  LocaleManager* locale = startOn(kLanguageEnglish);
  for (const char* key : {"NUMBER", "OBJECT", "ARRAY", "BOOL", "NULL"}) {
    EXPECT_EQ(locale->getString(key, ""), key);
    EXPECT_EQ(locale->getString(key, "abc"), "abc") << key;
  }
  EXPECT_EQ(locale->getString("EMPTY", "abc"), "") << "an empty text is a text";
}

TEST_F(LocaleManagerTest, IndicesWalkNestedArrays) {
  writeEnglish(R"({
    "THREE": ["a", "b", "c"],
    "NESTED": [["x", "y"], ["z", ["deep"]]],
    "PLAIN": "plain",
    "NUMBERS": [1, 2],
    "OBJECT": {"0": "a"}
  })");
  LocaleManager* locale = startOn(kLanguageEnglish);
  // Each index steps into one array, and the walk must end on a text with no index left over.
  // NESTED with {1, 1, 0} goes to ["z", ["deep"]], then ["deep"], then deep. A text directly under
  // the key ends the walk at once, so PLAIN ignores its indices, while a text reached inside an
  // array does not accept further ones.
  const struct {
    const char* key;
    std::vector<int> indices;
    const char* expected;
  } cases[] = {
      {"THREE", {0}, "a"},
      {"THREE", {2}, "c"},
      {"THREE", {5}, "fallback"},
      {"THREE", {3}, "fallback"},
      {"THREE", {-1}, "fallback"},
      {"THREE", {}, "fallback"},
      {"THREE", {0, 0}, "fallback"},  // indices left over at a text
      {"NESTED", {1, 0}, "z"},
      {"NESTED", {1, 1, 0}, "deep"},
      {"NESTED", {0}, "fallback"},  // an array where a text is wanted
      {"NESTED", {1, 1}, "fallback"},
      {"NESTED", {0, 2}, "fallback"},
      {"PLAIN", {7, 3}, "plain"},
      {"PLAIN", {}, "plain"},
      {"NUMBERS", {0}, "fallback"},
      {"OBJECT", {0}, "fallback"},
      {"MISSING", {0}, "fallback"},
  };
  for (const auto& c : cases) {
    std::string where = std::string(c.key) + " at " + ::testing::PrintToString(c.indices);
    EXPECT_EQ(locale->getString(c.key, c.indices, "fallback"), c.expected) << where;
  }
  EXPECT_EQ(locale->getString("MISSING", {0}, ""), "MISSING");
}

TEST_F(LocaleManagerTest, ArraySizeCountsOnlyArrays) {
  writeEnglish(R"({"THREE": ["a", "b", ["c", "d"]], "EMPTY": [], "PLAIN": "abc", "OBJECT": {"a": "b"}})");
  LocaleManager* locale = startOn(kLanguageEnglish);
  // The inner array counts as one element, so the size is 3 and not 4.
  EXPECT_EQ(locale->getStringArraySize("THREE"), 3);
  EXPECT_EQ(locale->getStringArraySize("EMPTY"), 0);
  EXPECT_EQ(locale->getStringArraySize("PLAIN"), 0);
  EXPECT_EQ(locale->getStringArraySize("OBJECT"), 0);
  EXPECT_EQ(locale->getStringArraySize("MISSING"), 0);
}

TEST_F(LocaleManagerTest, OnlyEnglishAndJapaneseCanBeSet) {
  writeBothFiles();
  LocaleManager* locale = startOn(kLanguageEnglish);
  for (int refused : {int(kLanguageFrench), -1, 1, 11}) {
    EXPECT_FALSE(locale->setLanguage(refused)) << refused;
    EXPECT_EQ(locale->getLanguage(), kLanguageEnglish);
    EXPECT_EQ(storedLanguage(), -1) << "nothing stored after refusing " << refused;
  }
}

TEST_F(LocaleManagerTest, SettingJapaneseOnAnEnglishDeviceStoresItAndSwitchesTexts) {
  writeBothFiles();
  LocaleManager* locale = startOn(kLanguageEnglish);
  EXPECT_TRUE(locale->setLanguage(kLanguageJapanese));
  EXPECT_EQ(storedLanguage(), kLanguageJapanese);
  EXPECT_EQ(locale->getLanguage(), kLanguageJapanese);
  EXPECT_EQ(locale->getString("WHICH", ""), "ja");
  EXPECT_FALSE(locale->isSpecified()) << "specified only from the next start";

  // A new manager on the same store: the saved entry now outranks the English device and counts as
  // specified.
  LocaleManager* nextStart = startOn(kLanguageEnglish);
  EXPECT_TRUE(nextStart->isSpecified());
  EXPECT_EQ(nextStart->getLanguage(), kLanguageJapanese);
}

TEST_F(LocaleManagerTest, CurrentLanguageIsRefusedOnlyOnceSpecified) {
  writeBothFiles();
  LocaleManager* followingDevice = startOn(kLanguageEnglish);
  // Choosing the language already in use is accepted while it merely follows the device, because
  // storing it fixes it for later starts.
  EXPECT_TRUE(followingDevice->setLanguage(kLanguageEnglish));
  EXPECT_EQ(storedLanguage(), kLanguageEnglish);

  LocaleManager* specified = startOn(kLanguageEnglish);
  ASSERT_TRUE(specified->isSpecified());
  // Now the same choice would change nothing, so it is refused.
  EXPECT_FALSE(specified->setLanguage(kLanguageEnglish));
  EXPECT_TRUE(specified->setLanguage(kLanguageJapanese));
  EXPECT_EQ(storedLanguage(), kLanguageJapanese);
}

TEST_F(LocaleManagerTest, BrokenFileAfterASwitchLeavesNoOldTexts) {
  writeEnglish(kEnglishTexts);
  write("localized_ja.json", "{ not json");
  LocaleManager* locale = startOn(kLanguageEnglish);
  // Makes sure the English texts were loaded; otherwise their absence after the switch would show
  // nothing.
  ASSERT_EQ(locale->getString("WHICH", ""), "en");
  ASSERT_TRUE(locale->setLanguage(kLanguageJapanese));
  // The old texts are dropped even though the new file can't be parsed, so the key comes back and
  // not "en".
  EXPECT_EQ(locale->getString("WHICH", ""), "WHICH");
}

TEST_F(LocaleManagerTest, RegionNameIsChosenByTheBridgesRegion) {
  writeEnglish(R"({"TEXT_REGIONS": ["Japan", "China", "Elsewhere"]})");
  // 0 and 1 pick their own name. The other values tried, -1 included, share the third, so 7 does
  // not index past the array.
  const struct {
    int region;
    const char* name;
  } cases[] = {{0, "Japan"}, {1, "China"}, {2, "Elsewhere"}, {7, "Elsewhere"}, {-1, "Elsewhere"}};
  LocaleManager* locale = startOn(kLanguageEnglish);
  for (const auto& c : cases) {
    // The bridge is replaced while the manager lives on, so the region has to be asked for anew
    // and not remembered from the start.
    CommonFunction::setInstance(std::make_unique<FixedRegion>(c.region));
    EXPECT_EQ(locale->getRegion(), c.region);
    EXPECT_EQ(locale->getRegionString(), c.name) << "region " << c.region;
  }
}

TEST_F(LocaleManagerTest, LanguageNameIsTheSecondForJapaneseAndTheFirstOtherwise) {
  writeBothFiles();
  EXPECT_EQ(startOn(kLanguageJapanese)->getLanguageString(), "japanese");
  EXPECT_EQ(startOn(kLanguageEnglish)->getLanguageString(), "english");
  // Written straight to the store, since setLanguage would refuse it. It beats the Japanese
  // device, and as it is not Japanese the first name is used.
  storeLanguage(kLanguageFrench);  // only a damaged store could hold it
  EXPECT_EQ(startOn(kLanguageJapanese)->getLanguageString(), "english");
}

TEST_F(LocaleManagerTest, SpritesComeFromThePictureNamedUnderTheKey) {
  writeEnglish(R"({"FRAME": "btn_ok.png", "FILE": "bg.png", "NUMBER": 5})");
  kit::BlankFrames frames{{"btn_ok.png", {200, 90}}};
  // The frame is fetched here to compare by address: the sprite must use this very object from the
  // shared cache, not a copy.
  engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("btn_ok.png");
  LocaleManager* locale = startOn(kLanguageEnglish);

  engine::RefPtr<engine::Sprite> fromCache = locale->getSprite("FRAME", true);
  ASSERT_TRUE(fromCache);
  EXPECT_EQ(fromCache->getSpriteFrame(), frame);
  EXPECT_EQ(locale->getSpriteFrame("FRAME", true).get(), frame);
  ASSERT_TRUE(locale->getSprite("FILE", false));
  EXPECT_EQ(locale->getSprite("FILE", false)->getPictureName(), "bg.png");
  // With no text under the key the result is null; the key does not serve as a fallback name, as
  // it does for texts.
  EXPECT_FALSE(locale->getSprite("MISSING", true));
  EXPECT_FALSE(locale->getSprite("NUMBER", true));
  EXPECT_FALSE(locale->getSpriteFrame("MISSING", false));
}
