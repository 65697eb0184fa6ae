#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/PictureData.h"

namespace engine {

class Texture;

// Decodes a PNG (libpng), a JPEG (libjpeg) or a pvr.ccz picture (our own reader),
// told apart by their first bytes. The size in the header is checked before any pixel
// is decoded. Null, with one log line naming `name`, for anything else, a damaged
// file, or a side above kLargestPictureSide.
std::shared_ptr<PictureData> decodePicture(std::string_view bytes, const std::string& name);
// The same without the log line, for other threads (logging is the main thread's):
// null with `problem` set. A pvr.ccz picture gives up between two rows once `stop` is set.
std::shared_ptr<PictureData> decodePictureQuietly(std::string_view bytes, const char*& problem,
                                                  const std::atomic<bool>* stop = nullptr);

// The pixels of a texture's file, for its backend handle: null, with one log line,
// when the file cannot be read or decodes to another size than its header gave.
std::shared_ptr<PictureData> decodeTextureFile(const Texture& texture);

}  // namespace engine
