#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/PictureData.h"
#include "engine/assets/SpriteSheet.h"

namespace engine {

// Loads sprite sheets behind a running scene, each a texture file for the texture cache
// and a plist whose frames go into the sprite-frame cache on the texture the plist
// names, as addImage(texture) and addSpriteFramesWithFile(frames) would. Worker
// threads, one a core, read and parse the plists and decode the textures (inflating
// pvr.ccz, decoding PNG), each file once, taking the sheets in the order given; each
// step() on the main thread puts at most one finished sheet into the caches, in that
// order, so no frame waits for more than one. A file named as a sheet's texture is
// decoded with the first sheet naming it; a plist's own texture, with whichever sheet
// reaches it first (a sheet added before its pixels are ready decodes them in step()).
// What fails there (a file not found, a texture that does not decode) goes the
// synchronous way in step(), which logs it as it always does. Destroying the loader
// stops the workers at the next row they decode; sheets not yet added are not added.
//
// A splash screen, say:
//   loader_ = std::make_unique<engine::SheetLoader>(sheets);   // on entering
//   schedule([this](float) { loader_->step(); }, 0, "loadSheets");
//   ...and leaves once its time is up and loader_->isDone().
class SheetLoader {
 public:
  struct Sheet {
    std::string texture;
    std::string frames;
    // For a sheet the first screens do not draw: its textures are added undecoded and the
    // backend decodes them when it first draws them (TextureCache::addImageDecodedOnFirstUse).
    bool decodedOnFirstUse = false;
  };

  explicit SheetLoader(std::vector<Sheet> sheets);
  ~SheetLoader();
  SheetLoader(const SheetLoader&) = delete;
  SheetLoader& operator=(const SheetLoader&) = delete;

  // Adds the next sheet if its texture is decoded (waiting for it when background work is
  // awaited, see BackgroundWork.h); does nothing once done.
  void step();
  bool isDone() const { return added_ == sheets_.size(); }
  std::size_t getAddedCount() const { return added_; }

 private:
  // What the worker made of one sheet.
  struct Prepared {
    std::optional<SpriteSheet> frames;
    std::vector<std::string> problems;
    std::string framesTexture;
    std::shared_ptr<PictureData> texturePixels;
    std::shared_ptr<PictureData> framesTexturePixels;
    bool ready = false;
  };

  // A worker's loop: the next sheet not taken yet, until none is left or the loader stops.
  void prepareSheets();
  void prepare(std::size_t index);
  // Whether this call is the first to ask for the file (nobody decodes it otherwise).
  bool claim(const std::string& fullPath);
  // The pixels of the file at `fullPath`, or null without a file or a backend that wants pixels.
  std::shared_ptr<PictureData> decode(const std::string& fullPath) const;

  std::vector<Sheet> sheets_;
  // Found through the search paths up front: the worker touches no shared engine state.
  std::vector<std::string> texturePaths_;
  std::vector<std::string> framesPaths_;
  // Whether the sheet decodes its texture: the first sheet naming the file does.
  std::vector<bool> decodesTexture_;
  bool decodePixels_ = false;

  std::mutex mutex_;
  std::condition_variable preparedOne_;
  std::vector<Prepared> prepared_;
  // Files some sheet decodes, under mutex_.
  std::set<std::string> claimed_;
  std::atomic<std::size_t> nextToPrepare_{0};
  std::atomic<bool> stopping_{false};
  std::size_t added_ = 0;
  std::vector<std::thread> workers_;
};

}  // namespace engine
