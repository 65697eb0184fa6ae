/*
 * Rebuilds the expected Authorization text from two game settings for each request and compares it
 * with the header as a whole. On a mismatch it writes the complete 401 reply, so a calling route
 * only has to return when it gets true.
 */
#include "tools/maker-server/BasicAuthCheck.h"

#include <string>

#include "engine/net/BasicAuthorization.h"
#include "services/Settings.h"

namespace maker {

bool answerUnauthorized(const httplib::Request& request, httplib::Response& response, const char* userSetting,
                        const char* passwordSetting, const char* realm) {
  Settings* settings = Settings::getInstance();
  const std::string expected = engine::basicAuthorization(
      engine::basicCredentials(settings->getString(userSetting), settings->getString(passwordSetting)));
  if (request.get_header_value("Authorization") == expected) return false;
  response.status = 401;
  response.set_header("WWW-Authenticate", "Basic realm=\"" + std::string(realm) + "\"");
  response.set_content("unauthorized", "text/plain");
  return true;
}

}  // namespace maker
