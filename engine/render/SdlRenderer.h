#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/PictureData.h"
#include "engine/render/ClipStack.h"
#include "engine/render/PixelMapping.h"
#include "engine/render/QuadVertices.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlTextCache.h"
#include "engine/render/SdlTextureUploads.h"

namespace engine {

// Draws frames with SDL2's renderer, into a window or into an offscreen surface by
// the same code: every quad is two triangles through SDL_RenderGeometry, so any
// transform, flip and tint works; text runs are rendered once with SDL2_ttf and kept.
// While one exists, the texture cache decodes pixels (see setPixelDecoder).
class SdlRenderer final : public Renderer {
 public:
  // Draws into `window` (not owned) with the renderer SDL picks for it, presenting at the
  // display's refresh. Null, with one log line, when SDL cannot make one.
  static std::unique_ptr<SdlRenderer> createForWindow(SDL_Window* window);
  // Draws into a surface of its own with SDL's software renderer: no window, display or
  // video driver needed. Null, with one log line, for a side not above 0.
  static std::unique_ptr<SdlRenderer> createOffscreen(int width, int height);

  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  void beginFrame(const Viewport& viewport) override;
  void drawQuad(const QuadCommand& command) override;
  void drawText(const TextCommand& command) override;
  void drawRect(const RectCommand& command) override;
  void drawWebViewFrame(const WebViewFrameCommand& command) override;
  void pushClip(const Rect& worldRect) override;
  void popClip() override;
  void endFrame() override;
  void captureFrame(const std::string& path, CaptureCallback done) override;

  // On, a frame is drawn only when a capture waits for it: the others' commands are dropped, for
  // offscreen frames nobody looks at. What a frame does to the scene (layouts in visit) is the
  // same either way; the target then holds the last frame drawn.
  void setDrawsOnlyCapturedFrames(bool only) { drawsOnlyCapturedFrames_ = only; }

  // The pixels the target holds now, fully opaque; null when SDL cannot read them. For
  // an offscreen renderer after endFrame this is the finished frame; a window's frame
  // is only readable before it is presented, which captureFrame sees to.
  std::shared_ptr<PictureData> readPixels() const;
  int getTargetWidth() const;
  int getTargetHeight() const;

 private:
  // A texture's picture and that picture's SDL texture, made on its first draw; the SDL texture is null when
  // SDL could not make it, both are null for a texture without a picture.
  struct Uploaded {
    const PictureData* picture = nullptr;
    SDL_Texture* texture = nullptr;
  };
  Uploaded upload(const Texture& texture);
  struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  };
  struct RendererDeleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  };

  SdlRenderer(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* offscreenTarget);

  float textScale() const;
  SdlTextCache::Face* faceForScreen(const std::string& fontFile, float designSize);
  void drawTextRun(SdlTextCache::Face& face, const std::string& run, const Vec2& origin,
                   const AffineTransform& transform, const Color4B& color);
  void drawFilled(const Rect& worldRect, const Color4B& color);
  void submit(SDL_Texture* texture, const QuadVertices& quad);
  void submitTriangles(SDL_Texture* texture, const QuadVertices& quad);
  void applyClip();
  void finishCaptures();

  // Declared in this order so that the textures go before their renderer, and the
  // renderer before the surface it draws into.
  SDL_Window* window_;
  std::unique_ptr<SDL_Surface, SurfaceDeleter> offscreenTarget_;
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer_;
  SdlTextureUploads uploads_;
  SdlTextCache texts_;
  ClipStack clips_;
  PixelMapping mapping_;
  std::vector<std::pair<std::string, CaptureCallback>> captures_;
  bool drawsOnlyCapturedFrames_ = false;
  // This frame is not drawn.
  bool skipping_ = false;
};

}  // namespace engine
