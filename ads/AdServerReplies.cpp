/*
 * Turns ad-server JSON into plain values without keeping state or reporting errors: an empty
 * optional tells the caller to keep what it has, while a missing member inside a valid object gets
 * a default.
 */
#include "ads/AdServerReplies.h"

#include <rapidjson/document.h>

#include "services/JsonMembers.h"

namespace {
constexpr float kSecondsPerMinute = 60.0f;
constexpr int kPromotedAppSlots = 3;
}  // namespace

std::optional<InterstitialWeights> parseInterstitialRatio(const std::string& body, int defaultWeight) {
  rapidjson::Document reply;
  if (!parseObject(body, reply)) return std::nullopt;
  // Each weight falls back by itself: {"nend": 3} with a default of 1 gives 3 and 1.
  return InterstitialWeights{intMember(reply, "nend").value_or(defaultWeight),
                             intMember(reply, "imobile").value_or(defaultWeight)};
}

std::optional<float> parseNativeReloadInterval(const std::string& body, float fallbackSeconds) {
  rapidjson::Document reply;
  if (!parseObject(body, reply)) return std::nullopt;
  const std::optional<int> minutes = intMember(reply, "adfuriInterval");
  // A reply of 2 gives 120 seconds; the fallback is already in seconds and is not multiplied.
  return minutes ? static_cast<float>(*minutes) * kSecondsPerMinute : fallbackSeconds;
}

std::optional<std::vector<PromotedApp>> parsePromotedApps(const std::string& body) {
  rapidjson::Document reply;
  if (!parseObject(body, reply)) return std::nullopt;
  std::vector<PromotedApp> apps;
  for (int slot = 1; slot <= kPromotedAppSlots; ++slot) {
    const std::string name = "App" + std::to_string(slot);
    const auto entry = reply.FindMember(name.c_str());
    // A gap does not end the loop: with App2 absent, App3 becomes the second element.
    if (entry == reply.MemberEnd() || !entry->value.IsObject()) continue;
    apps.push_back({stringMember(entry->value, "img").value_or(""), stringMember(entry->value, "URL").value_or("")});
  }
  return apps;
}
