/*
 * Checks how asset names are turned into files and how files are read. Small files are written
 * into temporary folders, each lookup test points its own FileUtils object at them, and the text
 * that comes back shows which copy was found. The order tested is search paths, then the assets
 * root, then the generated root.
 */
#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/kit/TempFolder.h"

namespace {
void writeFile(const std::string& path, const std::string& text) {
  // An output stream does not create folders, so the parents must exist before the file is opened.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path) << text;
}
}  // namespace

TEST(FileUtils, SearchPathsComeBeforeTheRoot) {
  kit::TempFolder assets;
  writeFile(assets.file("title.png"), "root");
  writeFile(assets.file("artworks/title.png"), "art");
  writeFile(assets.file("data/sample.xml"), "<data/>");

  engine::FileUtils files;
  files.setAssetsRoot(assets.path());
  EXPECT_EQ(files.getStringFromFile("title.png").value_or(""), "root");
  files.addSearchPath("artworks");
  // The same name now finds the copy in artworks, because the added search path is tried first.
  EXPECT_EQ(files.getStringFromFile("title.png").value_or(""), "art");
  // A file that is not under the search path is still found through the root.
  EXPECT_TRUE(files.isFileExist("data/sample.xml"));
  EXPECT_FALSE(files.isFileExist("data/missing.xml"));
  EXPECT_FALSE(files.getStringFromFile("missing.png").has_value());
  // A full path is returned as it is, even though artworks holds a file of the same name.
  EXPECT_EQ(files.fullPathForFilename(assets.file("title.png")), assets.file("title.png"));
}

TEST(FileUtils, TheGeneratedRootIsTriedAfterTheAssetsRoot) {
  kit::TempFolder assets;
  kit::TempFolder generated;
  writeFile(assets.file("fonts/aliases.txt"), "source");
  writeFile(generated.file("fonts/aliases.txt"), "generated");
  writeFile(generated.file("fonts/ipag.ttf"), "font");

  engine::FileUtils files;
  files.setAssetsRoot(assets.path());
  files.setGeneratedAssetsRoot(generated.path());
  // Both folders hold this file, and the assets root wins; the font below exists only in the
  // generated one.
  EXPECT_EQ(files.getStringFromFile("fonts/aliases.txt").value_or(""), "source");
  EXPECT_EQ(files.fullPathForFilename("fonts/ipag.ttf"), generated.file("fonts/ipag.ttf"));
  files.setGeneratedAssetsRoot("");
  EXPECT_FALSE(files.isFileExist("fonts/ipag.ttf"));
}

TEST(FileUtils, AFileIsReadWholeOrOnlyItsStart) {
  kit::TempFolder folder;
  writeFile(folder.file("picture.png"), "0123456789");
  EXPECT_EQ(engine::FileUtils::readFile(folder.file("picture.png")), "0123456789");
  // The limit is an upper bound: 4 gives the first four bytes, while 40 gives all ten and is no
  // error.
  EXPECT_EQ(engine::FileUtils::readFile(folder.file("picture.png"), 4), "0123");
  EXPECT_EQ(engine::FileUtils::readFile(folder.file("picture.png"), 40), "0123456789");
  // A missing file gives no value at all, which keeps it apart from a file that is empty.
  EXPECT_EQ(engine::FileUtils::readFile(folder.file("missing.png"), 4), std::nullopt);
}
