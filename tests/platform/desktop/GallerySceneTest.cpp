/*
 * Builds property-list sheets as text, writes them to a temporary folder, loads them into the
 * sprite-frame cache and runs the gallery on those files. What the gallery shows is then read back
 * from the running scene as label texts and picture names, in the order the search returns the
 * nodes. The cache is shared by the whole process, so each test here empties it when done. Frames
 * must be in the cache, and the language set, before the scene is made. The parameterized suite at
 * the end repeats the layout checks in windows of several shapes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/SpriteFrameCache.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "platform/desktop/GalleryScene.h"
#include "tests/kit/CaseName.h"
#include "tests/kit/Kit.h"
#include "tests/kit/Readback.h"
#include "tests/kit/VisualReadback.h"

namespace {

// A sheet of frames of 10 x 10 with these names, its texture missing (frames without pixels).
std::string sheetOf(const std::vector<std::string>& names) {
  std::string frames;
  for (const std::string& name : names) {
    // The frames all share one rectangle, which does no harm as there is no texture to cut. The 10
    // by 10 size given here is what the tests later look for as "10 x 10".
    frames += "<key>" + name +
              "</key><dict><key>frame</key><string>{{0,0},{10,10}}</string><key>offset</key><string>{0,0}"
              "</string><key>rotated</key><false/><key>sourceSize</key><string>{10,10}</string></dict>";
  }
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>" + frames +
         "</dict></dict></plist>";
}

// A sheet of `count` frames named "<prefix>_<n>.png".
std::string sheet(const std::string& prefix, int count) {
  std::vector<std::string> names;
  // Numbers start at 1, so prefix "a" with a count of 2 gives a_1.png and a_2.png; a count of 0
  // gives a sheet without frames.
  for (int i = 1; i <= count; ++i) names.push_back(prefix + "_" + std::to_string(i) + ".png");
  return sheetOf(names);
}

class GallerySceneTest : public ::testing::Test {
 protected:
  // The cache outlives the fixture, so frames left in it would still be there for the next test.
  void TearDown() override { engine::SpriteFrameCache::getInstance()->removeSpriteFrames(); }

  // Writes the sheets, adds them to the sprite-frame cache and runs the gallery of them.
  GalleryScene* runGallery(const std::vector<std::pair<std::string, int>>& sheets) {
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto& [prefix, count] : sheets) texts.emplace_back(prefix, sheet(prefix, count));
    return runGalleryOf(texts);
  }
  // The same with each sheet's name and text.
  GalleryScene* runGalleryOf(const std::vector<std::pair<std::string, std::string>>& sheets) {
    std::vector<std::string> files;
    for (const auto& [prefix, text] : sheets) {
      std::string file = assets.file(prefix + ".plist");
      kit::writeFile(file, text);
      // Loading comes before the scene is made: the gallery gets only the file names, and the
      // frames have to be in the cache by then.
      engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(file);
      files.push_back(file);
    }
    kit.run(GalleryScene::scene(files));
    // The cast checks nothing at run time: it relies on the gallery being the first child of the
    // scene. The pointer is borrowed, and the scene goes on owning the layer.
    return static_cast<GalleryScene*>(kit.scene()->getChildren().at(0).get());
  }
  std::string pageText() const { return kit::labelText(kit.findByName("page")); }
  std::vector<std::string> shownFrames() const {
    std::vector<std::string> names;
    // A node counts as a frame when it has a picture name. Callers compare the result with an
    // ordered list, so the order of the search matters as much as the names.
    for (engine::Node* node : kit.findAll([](const engine::Node& n) { return !kit::pictureName(&n).empty(); })) {
      names.push_back(kit::pictureName(node));
    }
    return names;
  }

  kit::Kit kit;
  kit::TempFolder assets;
};

}  // namespace

TEST_F(GallerySceneTest, ShowsTheFramesOfEverySheetInOrderAGridAPage) {
  runGallery({{"a", 10}, {"b", 5}});
  // 10 + 5 frames at twelve to a page make two pages. Index 10 on the first page is thus b_1.png,
  // straight after the ten frames of "a", and the second page starts at b_3.png.
  EXPECT_EQ(pageText(), "Page 1 / 2");
  std::vector<std::string> first = shownFrames();
  ASSERT_EQ(first.size(), 12u);
  EXPECT_EQ(first.front(), "a_1.png");
  EXPECT_EQ(first[10], "b_1.png");
  kit.tap(kit.findByName("next"));
  EXPECT_EQ(pageText(), "Page 2 / 2");
  EXPECT_EQ(shownFrames(), (std::vector<std::string>{"b_3.png", "b_4.png", "b_5.png"}));
}

TEST_F(GallerySceneTest, EachFrameIsNamedWithItsSize) {
  runGallery({{"a", 1}});
  EXPECT_NE(kit.find([](const engine::Node& n) { return kit::labelText(&n) == "a_1.png"; }), nullptr);
  EXPECT_NE(kit.find([](const engine::Node& n) { return kit::labelText(&n) == "10 x 10"; }), nullptr);
}

TEST_F(GallerySceneTest, PagingWrapsAroundAtEitherEndWithButtonsOrArrows) {
  GalleryScene* gallery = runGallery({{"a", 30}});
  // 30 frames fill pages of 12, 12 and 6. From page 1, "previous" wraps to 3, Right wraps back to
  // 1, and Left twice goes through 3 to 2.
  ASSERT_EQ(gallery->pageCount(), 3);
  kit.tap(kit.findByName("previous"));
  EXPECT_EQ(pageText(), "Page 3 / 3");
  kit.releaseKey(engine::KeyCode::Right);
  EXPECT_EQ(pageText(), "Page 1 / 3");
  kit.releaseKey(engine::KeyCode::Left);
  kit.releaseKey(engine::KeyCode::Left);
  EXPECT_EQ(pageText(), "Page 2 / 3");
}

TEST_F(GallerySceneTest, AFrameInTwoSheetsIsShownOnceAndAMissingSheetIsSkippedWithALogLine) {
  // The files are set up by hand because runGallery writes every sheet it is given and so could
  // not name a missing one. The same path is listed twice to make each frame a duplicate.
  kit::writeFile(assets.file("x.plist"), sheet("a", 2));
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(assets.file("x.plist"));
  kit.run(GalleryScene::scene({assets.file("x.plist"), assets.file("x.plist"), assets.file("missing.plist")}));
  EXPECT_EQ(shownFrames(), (std::vector<std::string>{"a_1.png", "a_2.png"}));
  EXPECT_TRUE(kit.logged("gallery: skipping " + assets.file("missing.plist")));
}

TEST_F(GallerySceneTest, WithoutFramesItSaysSoAndStillPages) {
  GalleryScene* gallery = runGallery({});
  EXPECT_EQ(pageText(), "No sprite frames");
  // An empty gallery still counts one page, so the Right key has a page to wrap onto and the text
  // stays.
  EXPECT_EQ(gallery->pageCount(), 1);
  kit.releaseKey(engine::KeyCode::Right);
  EXPECT_EQ(pageText(), "No sprite frames");
}

namespace {
struct WindowShape {
  const char* what;
  engine::Size frame;
};

// Stands apart from GallerySceneTest because the kit must be made with the window size of the
// case. It therefore has no TearDown, and the test empties the cache itself.
class GalleryLayout : public ::testing::TestWithParam<WindowShape> {};
}  // namespace

// Long sheet and frame names, on every page: the sheet line stays on the screen, each name stays whole on one
// line within its cell, and a cell's name and size lines do not overlap.
TEST_P(GalleryLayout, TextsStayWholeOnScreenAndApart) {
  kit::Kit kit(GetParam().frame);
  kit::TempFolder assets;
  std::vector<std::string> files;
  // One sheet per frame, so a page's sheet line has many long names to fit. Thirteen is one more
  // than the twelve frames the first test finds on a page.
  for (int i = 1; i <= 13; ++i) {
    std::string prefix = "a_rather_long_sheet_name_number_" + std::to_string(i);
    files.push_back(assets.file(prefix + ".plist"));
    kit::writeFile(files.back(), sheet(prefix, 1));
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(files.back());
  }
  kit.run(GalleryScene::scene(files));
  auto* gallery = static_cast<GalleryScene*>(kit.scene()->getChildren().at(0).get());
  float width = gallery->getContentSize().width;
  for (int page = 0; page < gallery->pageCount(); ++page) {
    gallery->showPage(page);
    engine::Rect sheets = kit::worldBox(kit.findByName("sheets"));
    EXPECT_GE(sheets.getMinX(), 0.0f) << "page " << page;
    EXPECT_LE(sheets.getMaxX(), width) << "page " << page;
    std::vector<engine::Node*> names =
        kit.findAll([](const engine::Node& n) { return kit::labelText(&n).rfind("a_rather", 0) == 0; });
    std::vector<engine::Node*> sizes =
        kit.findAll([](const engine::Node& n) { return kit::labelText(&n) == "10 x 10"; });
    // Names and sizes are paired by index below, which holds only if both searches found one label
    // per cell.
    ASSERT_EQ(names.size(), sizes.size());
    for (size_t i = 0; i < names.size(); ++i) {
      engine::Rect name = kit::worldBox(names[i]);
      engine::Rect size = kit::worldBox(sizes[i]);
      EXPECT_EQ(kit::labelText(names[i]).find('\n'), std::string::npos);
      EXPECT_LE(name.size.width, width / GalleryScene::kColumns) << kit::labelText(names[i]);
      // The name sits on the higher-y side of the size line. The 0.01 lets the two touch despite
      // float rounding.
      EXPECT_GE(name.getMinY(), size.getMaxY() - 0.01f) << kit::labelText(names[i]);
    }
  }
  engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
}

INSTANTIATE_TEST_SUITE_P(Windows, GalleryLayout,
                         ::testing::Values(WindowShape{"phone shape", {640.0f, 960.0f}},
                                           WindowShape{"wide short", {1600.0f, 900.0f}},
                                           WindowShape{"small", {320.0f, 480.0f}}),
                         kit::CaseName());

TEST_F(GallerySceneTest, ALetteredPictureShowsInTheDevicesLanguageOnly) {
  // plain.png has no variant and shows in both languages, while of the word pair just one shows:
  // word.png in Japanese, word_en.png in English.
  const std::vector<std::string> frames = {"plain.png", "word.png", "word_en.png"};
  engine::Application::setCurrentLanguage(engine::kLanguageJapanese);
  runGalleryOf({{"japanese", sheetOf(frames)}});
  EXPECT_EQ(shownFrames(), (std::vector<std::string>{"plain.png", "word.png"}));
  // Both sheets hold the same frame names, so the first one's frames are dropped before the second
  // is loaded.
  engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
  engine::Application::setCurrentLanguage(engine::kLanguageEnglish);
  runGalleryOf({{"english", sheetOf(frames)}});
  EXPECT_EQ(shownFrames(), (std::vector<std::string>{"plain.png", "word_en.png"}));
  // The language was set through static calls, not on the fixture, so it is handed back here for
  // the tests that follow.
  engine::Application::useEnvironmentLanguage();
}
