/*
 * Keeps a table from request path to fault kind and plays the fault in place of a route's answer.
 * The /test/fail handler writes the table and answerFault reads it at the start of a route, both
 * under one mutex. The table lives in memory, so a fault stays until "none" removes it or the
 * server ends.
 */
#include "tools/maker-server/FaultSwitch.h"

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "tools/maker-server/QueryParams.h"

namespace maker {

namespace {
constexpr char kGarbage[] = "<html>not json {";
constexpr size_t kEndlessChunkBytes = 64 * 1024;

// Requests are served on several threads.
std::mutex faultsMutex;
// A path without an entry answers normally; "none" is never stored.
std::map<std::string, std::string> faults;

bool isKind(const std::string& kind) {
  return kind == "500" || kind == "timeout" || kind == "garbage" || kind == "endless" || kind == "none";
}

// The same chunk again and again; a write that fails means the client has gone.
void answerEndlessly(httplib::Response& response) {
  // The provider is called again with a growing offset until it is done: 512 MiB in chunks of 64
  // KiB makes 8192 full writes.
  response.set_chunked_content_provider("application/octet-stream", [](size_t offset, httplib::DataSink& sink) {
    static const std::string chunk(kEndlessChunkBytes, 'e');
    if (offset >= kEndlessBodyBytes) {
      sink.done();
      return true;
    }
    return sink.write(chunk.data(), chunk.size());
  });
}
}  // namespace

void addFaultRoutes(httplib::Server& server) {
  const auto handler = [](const httplib::Request& request, httplib::Response& response) {
    const std::string path = textParam(request, "path", "");
    const std::string kind = textParam(request, "kind", "none");
    // Checked before the table is touched, so a bad request changes nothing. A path without a kind
    // counts as "none" and clears its fault.
    if (path.empty() || !isKind(kind)) {
      response.status = 400;
      response.set_content("needs ?path=/the/route&kind=500|timeout|garbage|endless|none", "text/plain");
      return;
    }
    std::lock_guard<std::mutex> lock(faultsMutex);
    if (kind == "none") {
      faults.erase(path);
    } else {
      faults[path] = kind;
    }
    response.set_content(path + " " + kind, "text/plain");
  };
  server.Get("/test/fail", handler);
  server.Post("/test/fail", handler);
}

bool answerFault(const httplib::Request& request, httplib::Response& response) {
  std::string kind;
  {
    // The lock covers only the lookup, and the kind is copied out. Held during the sleep below, it
    // would stall every other route that asks for its fault.
    std::lock_guard<std::mutex> lock(faultsMutex);
    auto found = faults.find(request.path);
    if (found == faults.end()) return false;
    kind = found->second;
  }
  if (kind == "timeout") {
    std::this_thread::sleep_for(std::chrono::milliseconds(kFaultTimeoutMs));
    return false;
  }
  if (kind == "endless") {
    answerEndlessly(response);
  } else if (kind == "500") {
    response.status = 500;
    response.set_content("status 500", "text/plain");
  } else {
    // Only "garbage" is left here, since isKind lets no other word into the table.
    response.set_content(kGarbage, "application/json");
  }
  return true;
}

}  // namespace maker
