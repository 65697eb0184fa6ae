#pragma once

// What the screens' software-renderer benchmarks measure themselves against: a frame of the art gallery's
// busiest page (the slowest of its pages), drawn by whatever renderer the director has.

// Loads the sixteen sheets the splash preloads, pixels included; false when one did not load.
bool loadSplashSheets();
void forgetSplashSheets();
// Seconds of one frame of the running scene: the median of `frames` frames.
double medianFrameSeconds(int frames);
// The frame time of the gallery's slowest page; leaves the gallery running.
double busiestGalleryPageSeconds();
