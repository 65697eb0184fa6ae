#pragma once

namespace kit {

// Loads the sheets the splash preloads, as it does (each texture into the texture cache, then its frame file
// into the sprite-frame cache), once per test process; the test fails on one that does not load. The screens
// lay themselves out by the sizes of their pictures.
void loadSplashSheets();

}  // namespace kit
