/*
 * Paints pictures for tests and converts them to image file bytes and back. Painting and JPEG
 * writing both walk the pixels as four bytes each, in the order red, green, blue, alpha, so they
 * have to agree on that layout.
 */
#include "tests/kit/PictureFiles.h"

#include <gtest/gtest.h>
#include <jpeglib.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "engine/assets/PictureDecoder.h"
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
  // The picture is saved to a path, so the bytes pass through a temporary file that is read before
  // the folder goes out of scope. A failed save is recorded as a test failure without stopping
  // here.
  TempFolder folder;
  std::string path = folder.file("picture.png");
  EXPECT_TRUE(picture.saveToPng(path));
  return engine::FileUtils::readFile(path).value_or("");
}

// libjpeg's defaults fail loudly (they exit), which is what a test kit wants.
std::string jpegFileBytes(const engine::PictureData& picture) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  // Set before jpeg_create_compress, which may already need the error handler.
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  // Given a null buffer, jpeg_mem_dest allocates and grows one itself, and the caller has to free
  // it.
  unsigned char* bytes = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &bytes, &size);
  info.image_width = static_cast<JDIMENSION>(picture.getWidth());
  info.image_height = static_cast<JDIMENSION>(picture.getHeight());
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // Reads in_color_space, so that must be set by now, and resets the quality, so the quality comes
  // after it.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> line(static_cast<std::size_t>(picture.getWidth()) * 3);
  // jpeg_write_scanlines advances next_scanline, which is what ends this loop.
  while (info.next_scanline < info.image_height) {
    const std::uint8_t* pixel = picture.row(static_cast<int>(info.next_scanline));
    for (std::size_t x = 0; x < info.image_width; ++x, pixel += 4) {
      // JPEG has no alpha, so the fourth byte is skipped: pixel 2 is read from byte 8 of the row
      // and written from byte 6 of the line.
      line[x * 3] = pixel[0];
      line[x * 3 + 1] = pixel[1];
      line[x * 3 + 2] = pixel[2];
    }
    JSAMPROW rows[] = {line.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // `bytes` and `size` are final only after jpeg_finish_compress, and destroying the compressor
  // leaves the buffer alone.
  std::string file(reinterpret_cast<const char*>(bytes), size);
  std::free(bytes);
  return file;
}

std::shared_ptr<engine::PictureData> readPngFile(const std::string& path) {
  std::optional<std::string> bytes = engine::FileUtils::readFile(path);
  return bytes ? engine::decodePicture(*bytes, path) : nullptr;
}

}  // namespace kit
