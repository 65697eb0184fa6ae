#include "services/RIZODReply.h"

#include <rapidjson/document.h>

std::optional<RIZODReply> parseRIZODReply(std::string_view body) {
  rapidjson::Document document;
  document.Parse(body.data(), body.size());
  if (document.HasParseError() || !document.IsObject()) return std::nullopt;
  RIZODReply reply;
  auto userId = document.FindMember("USERID");
  if (userId != document.MemberEnd() && userId->value.IsInt()) reply.userId = userId->value.GetInt();
  reply.dialogAd = document.HasMember("DIALOGAD");
  return reply;
}
