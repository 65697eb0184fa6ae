#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/PictureData.h"

namespace engine {

// A PVR texture, version 3 or the older version 2, of uncompressed RGBA8888 pixels:
// the first surface, face and mipmap level. Premultiplied pixels come back to straight
// alpha. Null, with `problem` set, for any other format or a header that does not add up.
std::shared_ptr<PictureData> readPvr(std::string_view bytes, const char*& problem);

// A pvr.ccz file: a PVR texture inside a CCZ container.
std::shared_ptr<PictureData> readPvrCcz(std::string_view bytes, const char*& problem);

}  // namespace engine
