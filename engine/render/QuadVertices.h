#pragma once

#include <SDL.h>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/render/PixelMapping.h"

namespace engine {

// The four corners of a quad as SDL draws them, in the order bottom left, bottom
// right, top left, top right; kQuadIndices makes the two triangles.
struct QuadVertices {
  SDL_Vertex corners[4];
};
inline constexpr int kQuadIndices[6] = {0, 1, 2, 1, 3, 2};

// The box (0, 0)-(size) of a node's space, through its node-to-world transform and the
// mapping, in one colour; texture coordinates cover the whole texture.
QuadVertices mapQuad(const Size& size, const AffineTransform& toWorld, const PixelMapping& mapping,
                     const Color4B& color);

// Points the corners at `region` (texture pixels, origin top left) of a texture of that
// size. A rotated region holds the picture turned 90° clockwise; flips mirror the
// picture itself, before that turn.
void mapTextureRegion(QuadVertices& quad, const Rect& region, bool rotated, bool flipX, bool flipY, float textureWidth,
                      float textureHeight);

}  // namespace engine
