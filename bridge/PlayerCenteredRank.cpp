#include "bridge/PlayerCenteredRank.h"

#include <rapidjson/document.h>

#include <limits>

std::optional<int> playerCenteredRank(std::string_view json) {
  rapidjson::Document document;
  document.Parse(json.data(), json.size());
  if (document.HasParseError() || !document.IsArray() || document.Size() != 1) return std::nullopt;
  const rapidjson::Value& entry = document[0];
  if (!entry.IsObject()) return std::nullopt;
  auto rank = entry.FindMember("rank");
  if (rank == entry.MemberEnd() || !rank->value.IsNumber()) return std::nullopt;
  const double value = rank->value.GetDouble();
  // A cast of a value outside int's range is undefined, so such a rank is no rank.
  if (!(value > std::numeric_limits<int>::min() - 1.0 && value < std::numeric_limits<int>::max() + 1.0)) {
    return std::nullopt;
  }
  return static_cast<int>(value);
}
