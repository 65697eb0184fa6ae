#pragma once

#include <string>
#include <string_view>

namespace engine {

// The credentials of HTTP Basic authorization: user and password joined by a colon.
std::string basicCredentials(std::string_view user, std::string_view password);
// The value of an "Authorization" header for such credentials: "Basic " and their Base64 form.
std::string basicAuthorization(std::string_view credentials);

}  // namespace engine
