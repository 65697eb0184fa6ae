#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The server's time from a reply of the lives time endpoint: a JSON object whose "timeInString" member is
// decimal text, read as strtoll reads it (64 bits, held at their ends). Nothing for a body that is not such an
// object, a member of another type, or text without digits.
std::optional<std::int64_t> parseTimeReply(const std::string& body);
