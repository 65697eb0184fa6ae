#include "ads/AdServerReplies.h"

#include <rapidjson/document.h>

namespace {
constexpr float kSecondsPerMinute = 60.0f;
constexpr int kPromotedAppSlots = 3;

// False for a parse error or a top level that is not an object.
bool parseObject(const std::string& body, rapidjson::Document& document) {
  document.Parse(body.data(), body.size());
  return !document.HasParseError() && document.IsObject();
}

std::optional<int> intMember(const rapidjson::Value& object, const char* name) {
  const auto member = object.FindMember(name);
  if (member == object.MemberEnd() || !member->value.IsInt()) return std::nullopt;
  return member->value.GetInt();
}

std::string stringMember(const rapidjson::Value& object, const char* name) {
  const auto member = object.FindMember(name);
  if (member == object.MemberEnd() || !member->value.IsString()) return "";
  return std::string(member->value.GetString(), member->value.GetStringLength());
}
}  // namespace

std::optional<InterstitialWeights> parseInterstitialRatio(const std::string& body, int defaultWeight) {
  rapidjson::Document reply;
  if (!parseObject(body, reply)) return std::nullopt;
  return InterstitialWeights{intMember(reply, "nend").value_or(defaultWeight),
                             intMember(reply, "imobile").value_or(defaultWeight)};
}

std::optional<float> parseNativeReloadInterval(const std::string& body, float fallbackSeconds) {
  rapidjson::Document reply;
  if (!parseObject(body, reply)) return std::nullopt;
  const std::optional<int> minutes = intMember(reply, "adfuriInterval");
  return minutes ? static_cast<float>(*minutes) * kSecondsPerMinute : fallbackSeconds;
}

std::optional<std::vector<PromotedApp>> parsePromotedApps(const std::string& body) {
  rapidjson::Document reply;
  if (!parseObject(body, reply)) return std::nullopt;
  std::vector<PromotedApp> apps;
  for (int slot = 1; slot <= kPromotedAppSlots; ++slot) {
    const std::string name = "App" + std::to_string(slot);
    const auto entry = reply.FindMember(name.c_str());
    if (entry == reply.MemberEnd() || !entry->value.IsObject()) continue;
    apps.push_back({stringMember(entry->value, "img"), stringMember(entry->value, "URL")});
  }
  return apps;
}
