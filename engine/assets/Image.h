#pragma once

#include <cstddef>
#include <memory>

#include "engine/assets/PictureData.h"
#include "engine/assets/Texture.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace engine {

// A picture decoded from bytes in memory, such as a downloaded PNG or JPEG (pvr.ccz
// bytes decode too). Bytes that are no picture leave the image empty.
class Image : public Ref {
 public:
  static RefPtr<Image> create();

  // Decodes the bytes, replacing what the image held; false, with one log line, when
  // they are no picture (the image is then empty).
  bool initWithImageData(const unsigned char* data, std::size_t size);

  bool hasPixels() const { return pixels_ != nullptr; }
  int getWidth() const { return pixels_ ? pixels_->getWidth() : 0; }
  int getHeight() const { return pixels_ ? pixels_->getHeight() : 0; }
  const std::shared_ptr<PictureData>& getPixels() const { return pixels_; }

  // A texture showing the picture, sharing its pixels (it belongs to no file and to no
  // cache); null for an empty image.
  RefPtr<Texture> createTexture() const;

 private:
  std::shared_ptr<PictureData> pixels_;
};

}  // namespace engine
