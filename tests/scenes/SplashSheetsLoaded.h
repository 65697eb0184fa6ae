#pragma once

// Loads the sprite sheets the splash preloads into the sprite-frame cache, once per test process: the screens
// lay themselves out by the sizes of their pictures.
void loadSplashSheets();
