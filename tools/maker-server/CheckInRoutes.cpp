/*
 * Serves the check-in and a control route that changes its later replies. The control handler
 * writes two atomics and the check-in handler reads them, so requests on different threads need no
 * lock. A fault is answered before the authorization check.
 */
#include "tools/maker-server/CheckInRoutes.h"

#include <atomic>
#include <cstdint>
#include <string>

#include "tools/maker-server/BasicAuthCheck.h"
#include "tools/maker-server/FaultSwitch.h"
#include "tools/maker-server/QueryParams.h"

namespace maker {

namespace {
constexpr char kCheckInPath[] = "/rizod/post/post_android.php";
constexpr long long kFirstUserId = 42;

std::atomic<bool> offerDialogAd{true};
std::atomic<long long> newUserId{kFirstUserId};
}  // namespace

void addCheckInRoutes(httplib::Server& server) {
  server.Post(kCheckInPath, [](const httplib::Request& request, httplib::Response& response) {
    if (answerFault(request, response)) return;
    if (answerUnauthorized(request, response, "checkin_user", "checkin_password", "rizod")) return;
    // An absent, malformed or negative id becomes 0, which counts as a new installation.
    const long long sent = numberParam(request, "id", 0, 0, INT32_MAX);
    std::string members;
    // By default id=7 is answered with 7 and no id with 42; a newUserId of 0 drops the member even
    // when an id was sent.
    if (newUserId > 0) members = "\"USERID\":" + std::to_string(sent > 0 ? sent : newUserId.load());
    if (offerDialogAd) members += std::string(members.empty() ? "" : ",") + "\"DIALOGAD\":1";
    response.set_content("{" + members + "}", "application/json");
  });
  const auto settingsHandler = [](const httplib::Request& request, httplib::Response& response) {
    // Both values are set on every call, so "?dialogad=0" alone also puts the id back to 42.
    offerDialogAd = numberParam(request, "dialogad", 1, 0, 1) == 1;
    newUserId = numberParam(request, "userid", kFirstUserId, 0, INT32_MAX);
    response.set_content("ok", "text/plain");
  };
  server.Get("/test/checkin", settingsHandler);
  server.Post("/test/checkin", settingsHandler);
}

}  // namespace maker
