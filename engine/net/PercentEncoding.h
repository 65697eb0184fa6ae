#pragma once

#include <string>
#include <string_view>

namespace engine {

// Every byte except the unreserved ones (A-Z a-z 0-9 - . _ ~) as %XX with
// upper-case hex, so the text can go into a query or a form body as a value.
std::string percentEncode(std::string_view text);

}  // namespace engine
