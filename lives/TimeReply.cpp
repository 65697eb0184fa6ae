/*
 * Reads the time out of a JSON reply body, giving up at the first step that fails.
 */
#include "lives/TimeReply.h"

#include <rapidjson/document.h>

#include <cstdlib>

#include "services/JsonMembers.h"

namespace {
constexpr const char* kTimeMember = "timeInString";
}

std::optional<std::int64_t> parseTimeReply(const std::string& body) {
  rapidjson::Document reply;
  if (!parseObject(body, reply)) return std::nullopt;
  const std::optional<std::string> text = stringMember(reply, kTimeMember);
  if (!text) return std::nullopt;
  char* end = nullptr;
  const long long value = std::strtoll(text->c_str(), &end, 10);
  // strtoll leaves end at the start only when it converted nothing; "120x" still gives 120.
  if (end == text->c_str()) return std::nullopt;
  return value;
}
