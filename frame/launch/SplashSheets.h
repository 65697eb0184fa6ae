#pragma once

#include <array>

// The sprite sheets the splash scene preloads, in this order: each texture goes into the texture cache and
// each frame file into the sprite-frame cache. Four frame files share "artworks/Home-1.pvr.ccz": a texture
// added again comes from the cache, and every frame file names its own texture, loaded with it. The food
// sheets, which the home screen never draws, have their pixels decoded when they are first drawn.
struct SplashSheet {
  const char* texture;
  const char* frames;
  bool decodedOnFirstUse = false;
};

inline constexpr std::array<SplashSheet, 16> kSplashSheets = {{
    {"artworks/Common-1.pvr.ccz", "artworks/Common-1.plist"},
    {"artworks/Death-1.pvr.ccz", "artworks/Death-1.plist"},
    {"artworks/Food-1.pvr.ccz", "artworks/Food-1.plist", true},
    {"artworks/Food-2.pvr.ccz", "artworks/Food-2.plist", true},
    {"artworks/Food-3.pvr.ccz", "artworks/Food-3.plist", true},
    {"artworks/Food-4.pvr.ccz", "artworks/Food-4.plist", true},
    {"artworks/Food-5.pvr.ccz", "artworks/Food-5.plist", true},
    {"artworks/Food-6.pvr.ccz", "artworks/Food-6.plist", true},
    {"artworks/Game-1.pvr.ccz", "artworks/Game-1.plist"},
    {"artworks/Home-1.pvr.ccz", "artworks/Game-2.plist"},
    {"artworks/Home-1.pvr.ccz", "artworks/Game-3.plist"},
    {"artworks/Home-1.pvr.ccz", "artworks/Game-4.plist"},
    {"artworks/Home-1.pvr.ccz", "artworks/Home-1.plist"},
    {"artworks/Record-1.pvr.ccz", "artworks/Record-1.plist"},
    {"artworks/Record-2.pvr.ccz", "artworks/Record-2.plist"},
    {"artworks/Record-3.pvr.ccz", "artworks/Record-3.plist"},
}};
