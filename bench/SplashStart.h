#pragma once

// The splash's start-up as a benchmark plays it: a fresh director drawing offscreen with the SDL backend,
// a plain splash scene, and the sixteen splash sheets loaded behind it by the sheet loader.

// Milliseconds from the start of loading to the first frame drawn and to every sheet in the caches.
struct SplashTimes {
  double firstFrame = 0.0;
  double allLoaded = 0.0;
};

// A fresh director drawing offscreen, showing a plain splash; the caches emptied.
void startSplash();
// Loads the sheets behind the running splash, one added per frame as the splash does.
SplashTimes loadSheetsBehindSplash();
// One frame showing a sprite of every sheet decoded at load, so each of their textures is uploaded (the food
// sheets wait for their first draw, which the home screen never makes).
void drawSheetsDecodedAtLoad();

double residentMegabytes();
// The process's peak resident memory so far.
double peakMegabytes();
