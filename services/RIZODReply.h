#pragma once

#include <optional>
#include <string_view>

// What the check-in server's reply tells: the installation's id ("USERID", an integer) and whether a dialog
// advertisement is on offer ("DIALOGAD", present with any value). A member of the wrong type counts as
// absent; a body that is not a JSON object gives nothing at all.
struct RIZODReply {
  std::optional<int> userId;
  bool dialogAd = false;
};

std::optional<RIZODReply> parseRIZODReply(std::string_view body);
