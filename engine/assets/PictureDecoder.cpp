/*
 * Turns encoded bytes into pixels, choosing the reader by the leading signature and not by a file
 * name. PNG and JPEG pass through a shared check that reads the header's size before decoding and
 * compares it with the result after; pvr.ccz goes straight to its own reader. One entry point
 * reports the reason for a refusal through `problem`, another logs it, and a third reloads a
 * texture's file and holds it to the size the texture already has.
 */
#include "engine/assets/PictureDecoder.h"

#include <optional>

#include "engine/assets/ImageHeader.h"
#include "engine/assets/JpegHeader.h"
#include "engine/assets/JpegReader.h"
#include "engine/assets/PngReader.h"
#include "engine/assets/PvrReader.h"
#include "engine/assets/Texture.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);
// The start-of-image marker, FF D8, and the FF that begins the next marker.
constexpr std::string_view kJpegSignature("\xFF\xD8\xFF", 3);
constexpr std::string_view kCczSignature("CCZ!", 4);

using Reader = std::shared_ptr<PictureData> (*)(std::string_view);

// Each side is tested alone: 4096 × 4096 fits, 4097 × 1 does not.
bool fits(const ImageSize& size) { return size.width <= kLargestPictureSide && size.height <= kLargestPictureSide; }

// `size` comes from the header and is judged before `read` runs, since the reader allocates for
// the whole picture. `problem` is written only on failure.
std::shared_ptr<PictureData> decodeChecked(std::string_view bytes, std::optional<ImageSize> size, Reader read,
                                           const char*& problem) {
  if (!size) {
    problem = "its header gives no size";
    return nullptr;
  }
  if (!fits(*size)) {
    problem = "larger than the largest picture taken";
    return nullptr;
  }
  std::shared_ptr<PictureData> picture = read(bytes);
  if (!picture) {
    problem = "its pixels do not decode";
    return nullptr;
  }
  if (picture->getWidth() != size->width || picture->getHeight() != size->height) {
    problem = "it decodes to another size than its header gives";
    return nullptr;
  }
  return picture;
}

}  // namespace

std::shared_ptr<PictureData> decodePicture(std::string_view bytes, const std::string& name) {
  const char* problem = nullptr;
  std::shared_ptr<PictureData> picture = decodePictureQuietly(bytes, problem);
  if (!picture) log("picture %s refused: %s", name.c_str(), problem);
  return picture;
}

std::shared_ptr<PictureData> decodePictureQuietly(std::string_view bytes, const char*& problem,
                                                  const std::atomic<bool>* stop) {
  // Set first, so bytes matching no signature already have their reason. It stays set after a
  // successful PNG or JPEG decode too, so callers must go by the returned pointer.
  problem = "not a PNG, JPEG or pvr.ccz picture";
  std::shared_ptr<PictureData> picture;
  // substr clamps to what is there, so empty or short input just fails to match.
  if (bytes.substr(0, kPngSignature.size()) == kPngSignature) {
    picture = decodeChecked(bytes, readImageSize(bytes), readPng, problem);
  } else if (bytes.substr(0, kJpegSignature.size()) == kJpegSignature) {
    picture = decodeChecked(bytes, readJpegSize(bytes), readJpeg, problem);
  } else if (bytes.substr(0, kCczSignature.size()) == kCczSignature) {
    // Only this reader is handed `stop`; the other two branches do not look at it.
    picture = readPvrCcz(bytes, problem, stop);
  }
  return picture;
}

std::shared_ptr<PictureData> decodeTextureFile(const Texture& texture) {
  std::optional<std::string> bytes = FileUtils::readFile(texture.getPath());
  if (!bytes) {
    log("texture %s: the file can no longer be read", texture.getPath().c_str());
    return nullptr;
  }
  std::shared_ptr<PictureData> picture = decodePicture(*bytes, texture.getPath());
  // A null picture was already logged by decodePicture, so only a size mismatch, such as from a
  // file replaced since, is logged here.
  if (picture && (picture->getWidth() != texture.getPixelsWide() || picture->getHeight() != texture.getPixelsHigh())) {
    log("texture %s: its pixels are %d x %d, its header said %d x %d", texture.getPath().c_str(), picture->getWidth(),
        picture->getHeight(), texture.getPixelsWide(), texture.getPixelsHigh());
    return nullptr;
  }
  return picture;
}

}  // namespace engine
