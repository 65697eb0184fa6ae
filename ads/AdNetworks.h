#pragma once

// The game's start-up of the ad networks for the device's language: on a Japanese device AdGeneration with
// the banner, the maker's three web-view ads, i-mobile's two interstitials, Adfurikun's video, the other-apps
// dialog and the server's interstitial weights; on any other AdMob's banner, interstitial and video.
void startAdNetworks();
