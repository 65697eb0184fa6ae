#include "lives/TimeReply.h"

#include <rapidjson/document.h>

#include <cstdlib>

#include "lives/ClampToInt.h"

namespace {
constexpr const char* kTimeMember = "timeInString";
}

std::optional<int> parseTimeReply(const std::string& body) {
  rapidjson::Document reply;
  reply.Parse(body.data(), body.size());
  if (reply.HasParseError() || !reply.IsObject()) return std::nullopt;
  const auto member = reply.FindMember(kTimeMember);
  if (member == reply.MemberEnd() || !member->value.IsString()) return std::nullopt;
  const char* text = member->value.GetString();
  char* end = nullptr;
  const long long value = std::strtoll(text, &end, 10);
  if (end == text) return std::nullopt;
  return clampToInt(value);
}
