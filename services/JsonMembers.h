#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Json.h"

// Typed reads of JSON from servers and files: each member's type is checked first, and a member of the
// wrong type counts as absent. `object` must be a JSON object.

// Parses `text` into `document` within the nesting limit; false for a parse error or a top level that is not an
// object.
inline bool parseObject(std::string_view text, rapidjson::Document& document) {
  return !engine::parseJson(text, document).IsError() && document.IsObject();
}

inline std::optional<int> intMember(const rapidjson::Value& object, const char* name) {
  const auto member = object.FindMember(name);
  if (member == object.MemberEnd() || !member->value.IsInt()) return std::nullopt;
  return member->value.GetInt();
}

inline std::optional<int64_t> int64Member(const rapidjson::Value& object, const char* name) {
  const auto member = object.FindMember(name);
  if (member == object.MemberEnd() || !member->value.IsInt64()) return std::nullopt;
  return member->value.GetInt64();
}

inline std::optional<bool> boolMember(const rapidjson::Value& object, const char* name) {
  const auto member = object.FindMember(name);
  if (member == object.MemberEnd() || !member->value.IsBool()) return std::nullopt;
  return member->value.GetBool();
}

inline std::optional<std::string> stringMember(const rapidjson::Value& object, const char* name) {
  const auto member = object.FindMember(name);
  if (member == object.MemberEnd() || !member->value.IsString()) return std::nullopt;
  return std::string(member->value.GetString(), member->value.GetStringLength());
}
