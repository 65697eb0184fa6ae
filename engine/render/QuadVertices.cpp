#include "engine/render/QuadVertices.h"

namespace engine {

namespace {

// Where each corner sits in the picture, u to the right and v downwards, 0 to 1.
constexpr SDL_FPoint kPictureCorners[4] = {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}};

}  // namespace

QuadVertices mapQuad(const Size& size, const AffineTransform& toWorld, const PixelMapping& mapping,
                     const Color4B& color) {
  const Vec2 local[4] = {{0.0f, 0.0f}, {size.width, 0.0f}, {0.0f, size.height}, {size.width, size.height}};
  SDL_Color sdlColor{color.r, color.g, color.b, color.a};
  QuadVertices quad;
  for (int i = 0; i < 4; ++i) {
    quad.corners[i].position = mapping.toPixel(toWorld.apply(local[i]));
    quad.corners[i].color = sdlColor;
    quad.corners[i].tex_coord = kPictureCorners[i];
  }
  return quad;
}

void mapTextureRegion(QuadVertices& quad, const Rect& region, bool rotated, bool flipX, bool flipY, float textureWidth,
                      float textureHeight) {
  for (int i = 0; i < 4; ++i) {
    float u = flipX ? 1.0f - kPictureCorners[i].x : kPictureCorners[i].x;
    float v = flipY ? 1.0f - kPictureCorners[i].y : kPictureCorners[i].y;
    // Turned clockwise, the picture's top edge lies along the region's right edge.
    float x = rotated ? 1.0f - v : u;
    float y = rotated ? u : v;
    quad.corners[i].tex_coord = {(region.origin.x + x * region.size.width) / textureWidth,
                                 (region.origin.y + y * region.size.height) / textureHeight};
  }
}

}  // namespace engine
