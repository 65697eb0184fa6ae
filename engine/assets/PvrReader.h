#pragma once

#include <atomic>
#include <memory>
#include <string_view>

#include "engine/assets/PictureData.h"

namespace engine {

// A pvr.ccz file: a PVR texture, version 3 or the older version 2, of uncompressed
// RGBA8888 pixels, inside a CCZ container. The first surface, face and mipmap level are
// read; premultiplied pixels come back to straight alpha. Null, with `problem` set, for
// any other format, a header that does not add up, or a stream that does not inflate
// to exactly the length the CCZ header names, or when `stop` is set between two rows.
std::shared_ptr<PictureData> readPvrCcz(std::string_view bytes, const char*& problem,
                                        const std::atomic<bool>* stop = nullptr);

}  // namespace engine
