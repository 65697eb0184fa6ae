#pragma once

#include <benchmark/benchmark.h>

#include <functional>

// What the screens' software-renderer benchmarks measure themselves against: a frame of the art gallery's
// busiest page (the slowest of its pages), drawn by whatever renderer the director has.

// Seconds of one frame of the running scene: the median of `frames` frames.
double medianFrameSeconds(int frames);
// The frame time of the gallery's slowest page; leaves the gallery running.
double busiestGalleryPageSeconds();

// A screen's frame against the busiest gallery page, both drawn by SDL's software renderer at 640 × 960 with
// the splash's sheets loaded: the gallery is measured first, then `open` puts the screen up and each
// iteration plays one frame of `frameSeconds` (0 holds the screen where it is). Reports the counters
// "busiest gallery page ms" and "vs busiest gallery page", the ratio the screens' goal is set on.
void measureAgainstBusiestGalleryPage(benchmark::State& state, const std::function<void()>& open, float frameSeconds);
