#include "tests/kit/PictureFiles.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/platform/FileUtils.h"
#include "tests/kit/TempFolder.h"

namespace kit {

std::shared_ptr<engine::PictureData> paintPicture(int width, int height,
                                                  const std::function<engine::Color4B(int x, int y)>& paint) {
  std::shared_ptr<engine::PictureData> picture = engine::PictureData::create(width, height);
  for (int y = 0; y < height; ++y) {
    std::uint8_t* pixel = picture->row(y);
    for (int x = 0; x < width; ++x, pixel += 4) {
      engine::Color4B color = paint(x, y);
      pixel[0] = color.r;
      pixel[1] = color.g;
      pixel[2] = color.b;
      pixel[3] = color.a;
    }
  }
  return picture;
}

std::string pngFileBytes(const engine::PictureData& picture) {
  TempFolder folder;
  std::string path = folder.file("picture.png");
  EXPECT_EQ(IMG_SavePNG(picture.getSurface(), path.c_str()), 0) << IMG_GetError();
  return engine::FileUtils::readFile(path).value_or("");
}

std::string jpegFileBytes(const engine::PictureData& picture) {
  TempFolder folder;
  std::string path = folder.file("picture.jpg");
  EXPECT_EQ(IMG_SaveJPG(picture.getSurface(), path.c_str(), 95), 0) << IMG_GetError();
  return engine::FileUtils::readFile(path).value_or("");
}

std::shared_ptr<engine::PictureData> readPngFile(const std::string& path) {
  return engine::PictureData::adopt(IMG_Load(path.c_str()));
}

}  // namespace kit
