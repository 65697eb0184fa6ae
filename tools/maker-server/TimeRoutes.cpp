/*
 * Answers GET /time with the day count and the UTC time of day packed into one decimal number. The
 * seconds come from "at", kept between 0 and kLastSecond, or from the clock.
 */
#include "tools/maker-server/TimeRoutes.h"

#include <cstdint>
#include <ctime>
#include <limits>

#include "tools/maker-server/QueryParams.h"

namespace maker {

namespace {
constexpr long long kSecondsPerDay = 24 * 60 * 60;
// The last day whose text still fits a signed 32-bit integer.
constexpr long long kLastSecond = std::numeric_limits<std::int32_t>::max() / 10000 * kSecondsPerDay;

// With at = 90061, days is 1 and secondOfDay 3661, so hhmm is 100 + 1 and the text is "10101".
std::string serverTimeText(long long at) {
  const long long days = at / kSecondsPerDay;
  const long long secondOfDay = at - days * kSecondsPerDay;
  const long long hhmm = secondOfDay / 3600 * 100 + secondOfDay % 3600 / 60;
  return std::to_string(days * 10000 + hhmm);
}
}  // namespace

void addTimeRoutes(httplib::Server& server) {
  server.Get("/time", [](const httplib::Request& request, httplib::Response& response) {
    // Checked first because numberParam would quietly fall back to the current time for such text.
    if (isBadNumberParam(request, "at")) {
      response.status = 400;
      response.set_content("at must be a whole number of seconds since 1970\n", "text/plain");
      return;
    }
    const long long at = numberParam(request, "at", static_cast<long long>(std::time(nullptr)), 0, kLastSecond);
    response.set_content(serverTimeText(at), "text/plain");
  });
}

}  // namespace maker
