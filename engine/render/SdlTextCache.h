#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Runs of text rendered in white with SDL2_ttf, one texture each, kept while they are
// drawn: vertex colours tint them, so a colour change renders nothing anew. A text not
// drawn for kKeptFrames frames is dropped (counters change their text every day).
class SdlTextCache {
 public:
  static constexpr std::uint64_t kKeptFrames = 120;

  struct RenderedText {
    SDL_Texture* texture = nullptr;  // null when the run could not be rendered
    int width = 0;
    int height = 0;
    std::uint64_t lastDrawn = 0;
  };

  // One font at one size, as the font cache opens it. Lines are placed by its ascent:
  // a rendered run's top is that far above the baseline.
  struct Face {
    std::string fontFile;
    int points = 0;
    bool usable = false;
    float ascent = 0.0f;
    std::unordered_map<std::string, RenderedText> texts;
  };

  explicit SdlTextCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SdlTextCache();
  SdlTextCache(const SdlTextCache&) = delete;
  SdlTextCache& operator=(const SdlTextCache&) = delete;

  // Null when the size is out of range. A face whose font cannot be opened is kept
  // unusable, so the failure is logged once.
  Face* face(const std::string& fontFile, float fontSize);
  // The run rendered with the face's font; not empty and the face usable.
  const RenderedText& text(Face& face, const std::string& run);

  // Counts the frame and drops the texts it did not draw for long.
  void endFrame();

 private:
  SDL_Renderer* renderer_;
  std::vector<std::unique_ptr<Face>> faces_;
  std::uint64_t frame_ = 0;
};

}  // namespace engine
