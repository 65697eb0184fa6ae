#pragma once

#include <optional>
#include <string>
#include <vector>

// Readers of the maker's ad-server replies. Each gives nothing for a body that is not a JSON object;
// a member of the wrong type counts as absent.

struct InterstitialWeights {
  int nend;
  int imobile;
};

// {"nend": N, "imobile": N}; an absent member gives the default weight.
std::optional<InterstitialWeights> parseInterstitialRatio(const std::string& body, int defaultWeight);

// {"adfuriInterval": MINUTES}, in seconds; without the member, `fallbackSeconds`.
std::optional<float> parseNativeReloadInterval(const std::string& body, float fallbackSeconds);

struct PromotedApp {
  std::string image;  // address of the app's picture
  std::string link;   // address of its store page
};

// {"App1": {"img": ..., "URL": ...}, "App2": ..., "App3": ...}: the entries present, in that order; an
// entry that is not an object is absent, a missing or non-string "img" or "URL" is empty.
std::optional<std::vector<PromotedApp>> parsePromotedApps(const std::string& body);
