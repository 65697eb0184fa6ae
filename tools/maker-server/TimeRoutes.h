#pragma once

#include <httplib.h>

namespace maker {

// The server-time endpoint, GET /time: the current UTC time as decimal text
// whose last four digits are the time of day (hhmm) and whose leading digits
// count the days since 1970-01-01, so the whole number fits a signed 32-bit
// integer until the year 2557. "?at=SECONDS" answers for that Unix time instead.
void addTimeRoutes(httplib::Server& server);

}  // namespace maker
