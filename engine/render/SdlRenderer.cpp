#include "engine/render/SdlRenderer.h"

#include <cmath>

#include "engine/assets/PictureDecoder.h"
#include "engine/assets/Texture.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

// The font of text commands that name none (frame statistics, web-view titles): an
// alias in the assets' font table.
const std::string& defaultFont() {
  static const std::string file = "fonts/default.ttf";
  return file;
}

// Where a picture belongs that has no pixels (a missing file): plainly visible.
constexpr Color4B kMissingPicture{255, 0, 255, 96};
constexpr Color4B kPageColor{250, 250, 250, 255};
constexpr Color4B kTitleBarColor{220, 220, 224, 255};
constexpr Color4B kBorderColor{90, 90, 100, 255};
constexpr Color4B kTitleColor{20, 20, 20, 255};
constexpr float kBorderWidth = 2.0f;
constexpr float kTitleFontSize = 20.0f;
constexpr float kTitleInset = 8.0f;
// Far beyond any screen, so rounding never overflows an int.
constexpr float kFarthestPixel = 1.0e6f;

int pixelCoordinate(float value) {
  if (!(value > -kFarthestPixel)) return static_cast<int>(-kFarthestPixel);
  if (!(value < kFarthestPixel)) return static_cast<int>(kFarthestPixel);
  return static_cast<int>(std::lround(value));
}

// A node scaled by NaN or placed at infinity draws nothing rather than feeding SDL.
bool isFinite(const QuadVertices& quad) {
  for (const SDL_Vertex& corner : quad.corners) {
    if (!std::isfinite(corner.position.x) || !std::isfinite(corner.position.y)) return false;
  }
  return true;
}

// Every SDL renderer needs the cache's textures decoded; the count lets one renderer
// replace another without the leaving one switching decoding off.
int liveRenderers = 0;

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::createForWindow(SDL_Window* window) {
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (!renderer) {
    log("renderer: SDL cannot draw into the window (%s); check the video driver (SDL_VIDEODRIVER)", SDL_GetError());
    return nullptr;
  }
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, window, nullptr));
}

std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreen(int width, int height) {
  SDL_Surface* target = width > 0 && height > 0
                            ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)
                            : nullptr;
  SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
  if (!renderer) {
    log("renderer: no offscreen surface of %d x %d pixels (%s)", width, height, SDL_GetError());
    SDL_FreeSurface(target);
    return nullptr;
  }
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, nullptr, target));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* offscreenTarget)
    : window_(window), offscreenTarget_(offscreenTarget), renderer_(renderer), uploads_(renderer), texts_(renderer) {
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  if (liveRenderers++ == 0) {
    TextureCache::getInstance()->setPixelDecoder(
        [](const Texture& texture) -> std::shared_ptr<void> { return decodeTextureFile(texture); });
  }
}

SdlRenderer::~SdlRenderer() {
  if (--liveRenderers == 0) TextureCache::getInstance()->setPixelDecoder(nullptr);
}

void SdlRenderer::beginFrame(const Viewport& viewport) {
  skipping_ = drawsOnlyCapturedFrames_ && captures_.empty();
  if (skipping_) return;
  mapping_ = PixelMapping::forTarget(viewport, getTargetWidth(), getTargetHeight());
  clips_.clear();
  applyClip();
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
  SDL_RenderClear(renderer_.get());
}

// A file's decoded pixels are released once uploaded: the SDL texture is their copy
// from then on. A renderer that has not uploaded them yet (one that replaced another)
// decodes the file again. Pictures of no file (from downloaded bytes) keep theirs.
SdlRenderer::Uploaded SdlRenderer::upload(const Texture& texture) {
  auto* picture = static_cast<PictureData*>(texture.getBackendHandle());
  if (!picture) return {};
  bool ofFile = !texture.getPath().empty();
  if (ofFile && !picture->hasPixels() && !uploads_.has(*picture)) {
    std::shared_ptr<PictureData> decoded = decodeTextureFile(texture);
    if (decoded) picture->refillFrom(*decoded);
  }
  SDL_Texture* uploaded = uploads_.textureFor(*picture);
  if (uploaded && ofFile) picture->releasePixels();
  return {picture, uploaded};
}

void SdlRenderer::drawQuad(const QuadCommand& command) {
  if (skipping_ || clips_.isEmpty()) return;
  Uploaded uploaded = command.texture ? upload(*command.texture) : Uploaded();
  if (!uploaded.texture) {
    Color4B missing(kMissingPicture.r, kMissingPicture.g, kMissingPicture.b,
                    static_cast<std::uint8_t>(kMissingPicture.a * command.color.a / 255));
    submit(nullptr, mapQuad(command.size, command.transform, mapping_, missing));
    return;
  }
  QuadVertices quad = mapQuad(command.size, command.transform, mapping_, command.color);
  mapTextureRegion(quad, command.textureRect, command.rotated, command.flipX, command.flipY,
                   static_cast<float>(uploaded.picture->getWidth()), static_cast<float>(uploaded.picture->getHeight()));
  if (command.rotated) {
    submitTriangles(uploaded.texture, quad);
  } else {
    submit(uploaded.texture, quad);
  }
}

void SdlRenderer::drawText(const TextCommand& command) {
  if (skipping_ || clips_.isEmpty() || command.runs.empty()) return;
  SdlTextCache::Face* face =
      faceForScreen(command.fontFile.empty() ? defaultFont() : command.fontFile, command.fontSize);
  if (!face || !face->usable) return;
  for (const TextRun& run : command.runs) drawTextRun(*face, run.text, run.origin, command.transform, run.color);
}

// Text is rendered at the size it has on screen rather than scaled from its design size: scaling a rendered
// run down drops thin strokes such as underscores.
float SdlRenderer::textScale() const { return mapping_.scaleY > 0.0f ? mapping_.scaleY : 1.0f; }

SdlTextCache::Face* SdlRenderer::faceForScreen(const std::string& fontFile, float designSize) {
  return texts_.face(fontFile, designSize * textScale());
}

// `origin` is the left end of the run's baseline; the rendered run's top is the ascent above it.
void SdlRenderer::drawTextRun(SdlTextCache::Face& face, const std::string& run, const Vec2& origin,
                              const AffineTransform& transform, const Color4B& color) {
  if (run.empty()) return;
  const SdlTextCache::RenderedText& rendered = texts_.text(face, run);
  if (!rendered.texture) return;
  float scale = textScale();
  float height = static_cast<float>(rendered.height) / scale;
  AffineTransform box = transform * AffineTransform::translation(origin.x, origin.y + face.ascent / scale - height);
  submit(rendered.texture, mapQuad(Size(static_cast<float>(rendered.width) / scale, height), box, mapping_, color));
}

void SdlRenderer::drawRect(const RectCommand& command) {
  if (skipping_ || clips_.isEmpty()) return;
  submit(nullptr, mapQuad(command.size, command.transform, mapping_, command.color));
}

void SdlRenderer::drawFilled(const Rect& worldRect, const Color4B& color) {
  AffineTransform toWorld = AffineTransform::translation(worldRect.origin.x, worldRect.origin.y);
  submit(nullptr, mapQuad(worldRect.size, toWorld, mapping_, color));
}

// A page, its title bar with the title (or the address while there is none) and a border.
void SdlRenderer::drawWebViewFrame(const WebViewFrameCommand& command) {
  if (skipping_) return;
  const Rect& box = command.worldRect;
  pushClip(box);
  if (!clips_.isEmpty()) {
    float barBottom = box.getMaxY() - WebViewFrameCommand::kTitleBarHeight;
    drawFilled(box, kPageColor);
    drawFilled(Rect(box.getMinX(), barBottom, box.size.width, WebViewFrameCommand::kTitleBarHeight), kTitleBarColor);
    drawFilled(Rect(box.getMinX(), box.getMinY(), box.size.width, kBorderWidth), kBorderColor);
    drawFilled(Rect(box.getMinX(), box.getMaxY() - kBorderWidth, box.size.width, kBorderWidth), kBorderColor);
    drawFilled(Rect(box.getMinX(), box.getMinY(), kBorderWidth, box.size.height), kBorderColor);
    drawFilled(Rect(box.getMaxX() - kBorderWidth, box.getMinY(), kBorderWidth, box.size.height), kBorderColor);
    const std::string& title = command.title.empty() ? command.url : command.title;
    SdlTextCache::Face* face = faceForScreen(defaultFont(), kTitleFontSize);
    if (face && face->usable) {
      Vec2 baseline(box.getMinX() + kTitleInset, barBottom + kTitleInset);
      drawTextRun(*face, title, baseline, AffineTransform::identity(), kTitleColor);
    }
  }
  popClip();
}

void SdlRenderer::pushClip(const Rect& worldRect) {
  if (skipping_) return;
  SDL_FPoint topLeft = mapping_.toPixel(Vec2(worldRect.getMinX(), worldRect.getMaxY()));
  SDL_FPoint bottomRight = mapping_.toPixel(Vec2(worldRect.getMaxX(), worldRect.getMinY()));
  int left = pixelCoordinate(topLeft.x);
  int top = pixelCoordinate(topLeft.y);
  clips_.push({left, top, pixelCoordinate(bottomRight.x) - left, pixelCoordinate(bottomRight.y) - top});
  applyClip();
}

void SdlRenderer::popClip() {
  if (skipping_) return;
  clips_.pop();
  applyClip();
}

// An empty clip is not handed to SDL (which reads an empty rectangle as no clip at
// all): the draw calls skip themselves while it is in force.
void SdlRenderer::applyClip() {
  if (!clips_.isActive()) {
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
  } else if (!clips_.isEmpty()) {
    SDL_RenderSetClipRect(renderer_.get(), &clips_.top());
  }
}

void SdlRenderer::submit(SDL_Texture* texture, const QuadVertices& quad) {
  if (isFinite(quad)) SDL_RenderGeometry(renderer_.get(), texture, quad.corners, 4, kQuadIndices, 6);
}

// SDL's software renderer turns two triangles that make a rectangle into one rectangle
// copy, and on the way loses a 90° turn of the texture coordinates (SDL 2.26). Drawn one
// by one, the triangles keep it.
void SdlRenderer::submitTriangles(SDL_Texture* texture, const QuadVertices& quad) {
  if (!isFinite(quad)) return;
  for (int triangle = 0; triangle < 2; ++triangle) {
    const int* corner = &kQuadIndices[triangle * 3];
    const SDL_Vertex one[3] = {quad.corners[corner[0]], quad.corners[corner[1]], quad.corners[corner[2]]};
    SDL_RenderGeometry(renderer_.get(), texture, one, 3, nullptr, 0);
  }
}

void SdlRenderer::endFrame() {
  if (skipping_) {
    skipping_ = false;
    return;
  }
  // Pushes left unpopped must not clip the capture or the next frame.
  clips_.clear();
  applyClip();
  if (!captures_.empty()) finishCaptures();
  if (window_) {
    SDL_RenderPresent(renderer_.get());
  } else {
    SDL_RenderFlush(renderer_.get());
  }
  uploads_.dropUnused();
  texts_.endFrame();
}

void SdlRenderer::captureFrame(const std::string& path, CaptureCallback done) {
  if (done) captures_.emplace_back(path, std::move(done));
}

void SdlRenderer::finishCaptures() {
  // A callback may ask for another capture: that one waits for the next frame.
  std::vector<std::pair<std::string, CaptureCallback>> pending;
  pending.swap(captures_);
  std::shared_ptr<PictureData> frame = readPixels();
  if (!frame) log("renderer: the frame cannot be read back for capture (%s)", SDL_GetError());
  for (auto& [path, done] : pending) done(frame && frame->saveToPng(path), path);
}

std::shared_ptr<PictureData> SdlRenderer::readPixels() const {
  std::shared_ptr<PictureData> picture = PictureData::create(getTargetWidth(), getTargetHeight());
  if (!picture) return nullptr;
  if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture->row(0), picture->getPitch()) !=
      0) {
    return nullptr;
  }
  // A window's target may keep any alpha; a captured frame is what the player saw.
  for (int y = 0; y < picture->getHeight(); ++y) {
    std::uint8_t* pixel = picture->row(y);
    for (int x = 0; x < picture->getWidth(); ++x, pixel += 4) pixel[3] = 255;
  }
  return picture;
}

int SdlRenderer::getTargetWidth() const {
  int width = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, nullptr);
  return width;
}

int SdlRenderer::getTargetHeight() const {
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), nullptr, &height);
  return height;
}

}  // namespace engine
