/*
 * Digs a single rank out of JSON text, checking each level's type before reading the next one
 * down.
 */
#include "bridge/PlayerCenteredRank.h"

#include <rapidjson/document.h>

#include "bridge/TruncatedInt.h"
#include "engine/base/Json.h"

std::optional<int> playerCenteredRank(std::string_view json) {
  rapidjson::Document document;
  if (engine::parseJson(json, document).IsError() || !document.IsArray() || document.Size() != 1) return std::nullopt;
  const rapidjson::Value& entry = document[0];
  if (!entry.IsObject()) return std::nullopt;
  auto rank = entry.FindMember("rank");
  if (rank == entry.MemberEnd() || !rank->value.IsNumber()) return std::nullopt;
  // Drops the fraction: 12.9 gives 12, while 3000000000 gives nothing.
  return truncatedInt(rank->value.GetDouble());
}
