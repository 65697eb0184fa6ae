#include "tools/maker-server/CheckInRoutes.h"

#include <atomic>
#include <cstdint>
#include <string>

#include "engine/base/Base64.h"
#include "engine/platform/FileUtils.h"
#include "services/Settings.h"
#include "tools/maker-server/FaultSwitch.h"
#include "tools/maker-server/QueryParams.h"

namespace maker {

namespace {
constexpr char kCheckInPath[] = "/rizod/post/post_android.php";
constexpr long long kFirstUserId = 42;

std::atomic<bool> offerDialogAd{true};
std::atomic<long long> newUserId{kFirstUserId};

bool authorized(const httplib::Request& request) {
  Settings* settings = Settings::getInstance();
  const std::string expected = "Basic " + engine::base64Encode(settings->getString("checkin_user") + ":" +
                                                               settings->getString("checkin_password"));
  return request.get_header_value("Authorization") == expected;
}
}  // namespace

void addCheckInRoutes(httplib::Server& server) {
  engine::FileUtils::getInstance()->setAssetsRoot(MIRELO4_SOURCE_ASSETS);
  server.Post(kCheckInPath, [](const httplib::Request& request, httplib::Response& response) {
    if (answerFault(request, response)) return;
    if (!authorized(request)) {
      response.status = 401;
      response.set_header("WWW-Authenticate", "Basic realm=\"rizod\"");
      response.set_content("unauthorized", "text/plain");
      return;
    }
    const long long sent = numberParam(request, "id", 0, 0, INT32_MAX);
    std::string members;
    if (newUserId > 0) members = "\"USERID\":" + std::to_string(sent > 0 ? sent : newUserId.load());
    if (offerDialogAd) members += std::string(members.empty() ? "" : ",") + "\"DIALOGAD\":1";
    response.set_content("{" + members + "}", "application/json");
  });
  const auto settingsHandler = [](const httplib::Request& request, httplib::Response& response) {
    offerDialogAd = numberParam(request, "dialogad", 1, 0, 1) == 1;
    newUserId = numberParam(request, "userid", kFirstUserId, 0, INT32_MAX);
    response.set_content("ok", "text/plain");
  };
  server.Get("/test/checkin", settingsHandler);
  server.Post("/test/checkin", settingsHandler);
}

}  // namespace maker
