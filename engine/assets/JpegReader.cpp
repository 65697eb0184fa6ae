#include "engine/assets/JpegReader.h"

#include <jpeglib.h>

#include <csetjmp>
#include <cstdio>
#include <vector>

namespace engine {

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return: it
// jumps back into decode(), which gives up on the picture. A warning (level -1: data
// cut short or damaged, which libjpeg would fill in grey) is taken as one too.
struct JpegErrors {
  jpeg_error_mgr manager;
  std::jmp_buf escape;
};

[[noreturn]] void escapeOnError(j_common_ptr info) {
  std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->escape, 1);
}

void escapeOnWarning(j_common_ptr info, int level) {
  if (level < 0) escapeOnError(info);
}

// Everything with a destructor lives outside the function that may long-jump.
bool decodeInto(jpeg_decompress_struct& info, std::string_view bytes, std::shared_ptr<PictureData>& picture,
                std::vector<JSAMPLE>& line) {
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) return false;
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  picture = PictureData::createUnfilled(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
  if (!picture) return false;
  line.resize(static_cast<std::size_t>(info.output_width) * 3);
  while (info.output_scanline < info.output_height) {
    std::uint8_t* out = picture->row(static_cast<int>(info.output_scanline));
    JSAMPROW rows[] = {line.data()};
    jpeg_read_scanlines(&info, rows, 1);
    for (std::size_t x = 0; x < info.output_width; ++x, out += 4) {
      out[0] = line[x * 3];
      out[1] = line[x * 3 + 1];
      out[2] = line[x * 3 + 2];
      out[3] = 255;
    }
  }
  jpeg_finish_decompress(&info);
  return true;
}

bool decode(jpeg_decompress_struct& info, JpegErrors& errors, std::string_view bytes,
            std::shared_ptr<PictureData>& picture, std::vector<JSAMPLE>& line) {
  if (setjmp(errors.escape)) return false;
  return decodeInto(info, bytes, picture, line);
}

}  // namespace

std::shared_ptr<PictureData> readJpeg(std::string_view bytes) {
  jpeg_decompress_struct info{};
  JpegErrors errors{};
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = escapeOnError;
  errors.manager.emit_message = escapeOnWarning;
  jpeg_create_decompress(&info);
  std::shared_ptr<PictureData> picture;
  std::vector<JSAMPLE> line;
  bool decoded = decode(info, errors, bytes, picture, line);
  jpeg_destroy_decompress(&info);
  return decoded ? picture : nullptr;
}

}  // namespace engine
