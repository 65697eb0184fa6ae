/*
 * Joins and encodes in two separate steps, escaping nothing, so a colon in the user name would
 * shift where the password begins.
 */
#include "engine/net/BasicAuthorization.h"

#include "engine/base/Base64.h"

namespace engine {

std::string basicCredentials(std::string_view user, std::string_view password) {
  std::string credentials(user);
  credentials += ':';
  credentials += password;
  return credentials;
}

std::string basicAuthorization(std::string_view credentials) { return "Basic " + base64Encode(credentials); }

}  // namespace engine
