/*
 * Answers the server's time plus an adjustable shift, in a normal or deliberately wrong JSON
 * shape. The control route stores the shift in an atomic and the shape in a string under a mutex;
 * the time route reads both for each request, after the fault and authorization checks.
 */
#include "tools/maker-server/LivesTimeRoutes.h"

#include <atomic>
#include <ctime>
#include <mutex>
#include <string>

#include "tools/maker-server/BasicAuthCheck.h"
#include "tools/maker-server/FaultSwitch.h"
#include "tools/maker-server/QueryParams.h"

namespace maker {

namespace {
constexpr char kLivesTimePath[] = "/brackenfold/getCurrentTime.php";
// A shift of at most about 68 years either way keeps the reply within what the game reads.
constexpr long long kLargestShift = 2147483647LL;

std::atomic<long long> clockShift{0};
// Requests are served on several threads.
std::mutex replyMutex;
std::string replyKind = "time";

bool isReplyKind(const std::string& kind) {
  return kind == "time" || kind == "no-time" || kind == "wrong-type" || kind == "not-object";
}

// With now = 1000, "time" gives {"timeInString":"1000"}, "wrong-type" drops the quotes around the
// number, "no-time" renames the member and "not-object" gives ["1000"]. The last return stands for
// "time", as the control route lets no other kind through.
std::string replyBody(const std::string& kind, long long now) {
  if (kind == "no-time") return "{\"time\":\"" + std::to_string(now) + "\"}";
  if (kind == "wrong-type") return "{\"timeInString\":" + std::to_string(now) + "}";
  if (kind == "not-object") return "[\"" + std::to_string(now) + "\"]";
  return "{\"timeInString\":\"" + std::to_string(now) + "\"}";
}
}  // namespace

void addLivesTimeRoutes(httplib::Server& server) {
  server.Post(kLivesTimePath, [](const httplib::Request& request, httplib::Response& response) {
    if (answerFault(request, response)) return;
    if (answerUnauthorized(request, response, "lives_server_user", "lives_server_password", "brackenfold")) return;
    // Copied under the lock, because a string must not be read while the control route assigns it.
    std::string kind;
    {
      std::lock_guard<std::mutex> lock(replyMutex);
      kind = replyKind;
    }
    response.set_content(replyBody(kind, static_cast<long long>(std::time(nullptr)) + clockShift.load()),
                         "application/json");
  });
  const auto controlHandler = [](const httplib::Request& request, httplib::Response& response) {
    const std::string kind = textParam(request, "reply", "time");
    // Checked before anything is stored, so a refused request changes neither the shift nor the
    // kind.
    if (!isReplyKind(kind)) {
      response.status = 400;
      response.set_content("needs ?shift=SECONDS&reply=time|no-time|wrong-type|not-object", "text/plain");
      return;
    }
    // An omitted shift goes back to 0 and an oversized one is clamped; shift=-60 at time 1000
    // answers 940.
    clockShift = numberParam(request, "shift", 0, -kLargestShift, kLargestShift);
    {
      std::lock_guard<std::mutex> lock(replyMutex);
      replyKind = kind;
    }
    response.set_content("ok", "text/plain");
  };
  server.Get("/test/lives", controlHandler);
  server.Post("/test/lives", controlHandler);
}

}  // namespace maker
