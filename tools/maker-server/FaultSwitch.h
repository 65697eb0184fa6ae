#pragma once

#include <httplib.h>

#include <cstddef>

namespace maker {

// Makes endpoints fail on request, so a client can be tried against each fault kind:
//   /test/fail?path=P&kind=K   (GET or POST) from now on answers requests to path P with fault K:
//     500       status 500 and a short text
//     timeout   the normal answer, but only after kFaultTimeoutMs (longer than a test client waits)
//     garbage   status 200 with a body that is no JSON
//     endless   status 200 with a body that goes on (chunked, no length) until the client closes, or until
//               kEndlessBodyBytes have gone, so a forgotten fault ends by itself
//     none      the normal answer again
// A refused connection is a closed port and a TLS failure the --tls server; neither needs the switch.
// A route that can fail starts with `if (answerFault(request, response)) return;`.
constexpr int kFaultTimeoutMs = 2000;
constexpr size_t kEndlessBodyBytes = size_t(512) * 1024 * 1024;

void addFaultRoutes(httplib::Server& server);

// Answers the request with its path's fault and returns true; false when the path has none (a timeout
// waits first, then returns false so the route answers as usual).
bool answerFault(const httplib::Request& request, httplib::Response& response);

}  // namespace maker
