/*
 * Parses the body once, then reads each member on its own, so a bad "USERID" still leaves
 * "DIALOGAD" usable.
 */
#include "services/RIZODReply.h"

#include "services/JsonMembers.h"

std::optional<RIZODReply> parseRIZODReply(std::string_view body) {
  rapidjson::Document document;
  if (!parseObject(body, document)) return std::nullopt;
  RIZODReply reply;
  reply.userId = intMember(document, "USERID");
  reply.dialogAd = document.HasMember("DIALOGAD");
  return reply;
}
