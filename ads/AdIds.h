#pragma once

// The ids the game's start-up gives its ads (ads/AdNetworks.cpp), by which the screens show and hide them.

// The web-view ads: one under the top edge, one low in the middle (the game screen leaves it out on tablets)
// and one in the top left corner.
inline constexpr int kTopWebViewAd = 0;
inline constexpr int kMiddleWebViewAd = 1;
inline constexpr int kCornerWebViewAd = 2;
// The one banner, on the bottom edge.
inline constexpr int kBanner = 0;
