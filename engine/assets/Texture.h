#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/base/Ref.h"
#include "engine/base/Size.h"

namespace engine {

// A picture file known to the engine: where it is and how large, read from its header.
// Decoding the pixels is the drawing backend's business; it keeps what it made of the
// file in the backend handle, released with the texture.
class Texture : public Ref {
 public:
  Texture(std::string path, int pixelsWide, int pixelsHigh);

  // The file's full path.
  const std::string& getPath() const { return path_; }
  int getPixelsWide() const { return pixelsWide_; }
  int getPixelsHigh() const { return pixelsHigh_; }
  // One texture pixel is one design point.
  Size getContentSize() const;

  void setBackendHandle(std::shared_ptr<void> handle) { backendHandle_ = std::move(handle); }
  void* getBackendHandle() const { return backendHandle_.get(); }

 private:
  std::string path_;
  int pixelsWide_;
  int pixelsHigh_;
  std::shared_ptr<void> backendHandle_;
};

}  // namespace engine
