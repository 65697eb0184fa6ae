#pragma once

#include <httplib.h>

namespace maker {

// Endpoints for trying a client against faults and looking at what it sent:
//   /test/status?code=N   answers with status N (200-599, default 500) and a short text
//   /test/slow?ms=N       answers "slow reply" after N milliseconds (default 1000, at most 30000)
//   /test/text?body=TEXT  answers TEXT as text/plain (default "not a number"), for replies of the wrong kind
//   /test/inspect         answers a JSON object of the request: method, path, params, headers, body
// Each takes GET and POST.
void addTestRoutes(httplib::Server& server);

}  // namespace maker
