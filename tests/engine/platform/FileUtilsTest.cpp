#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/kit/TempFolder.h"

namespace {
void writeFile(const std::string& path, const std::string& text) {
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
  EXPECT_EQ(files.getStringFromFile("title.png").value_or(""), "art");
  EXPECT_TRUE(files.isFileExist("data/sample.xml"));
  EXPECT_FALSE(files.isFileExist("data/missing.xml"));
  EXPECT_FALSE(files.getStringFromFile("missing.png").has_value());
  EXPECT_EQ(files.fullPathForFilename(assets.file("title.png")), assets.file("title.png"));
}
