/*
 * Offers routes that reply with a chosen status, delay or text, or that echo the request as JSON.
 * Each is registered through one helper for GET and POST, and keeps no state between requests.
 * Out-of-range numbers are clamped rather than refused.
 */
#include "tools/maker-server/TestRoutes.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <chrono>
#include <string>
#include <thread>

#include "tools/maker-server/QueryParams.h"

namespace maker {

namespace {
constexpr long long kLongestDelayMs = 30000;

// Query parameters and headers are multimaps with different orderings.
template <typename Map>
void writeMap(rapidjson::Writer<rapidjson::StringBuffer>& json, const Map& map) {
  // Entries are written one by one, so a name sent twice appears as two members with the same key.
  // Explicit lengths keep values containing zero bytes whole.
  json.StartObject();
  for (const auto& [name, value] : map) {
    json.Key(name.c_str(), static_cast<rapidjson::SizeType>(name.size()));
    json.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
  }
  json.EndObject();
}

std::string described(const httplib::Request& request) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> json(buffer);
  json.StartObject();
  json.Key("method");
  json.String(request.method.c_str());
  json.Key("path");
  json.String(request.path.c_str());
  json.Key("params");
  writeMap(json, request.params);
  json.Key("headers");
  writeMap(json, request.headers);
  json.Key("body");
  // The length is passed because a body may hold zero bytes, which would otherwise cut it short.
  json.String(request.body.c_str(), static_cast<rapidjson::SizeType>(request.body.size()));
  json.EndObject();
  // The writer escapes zero bytes, so reading the buffer as a C string loses nothing.
  return buffer.GetString();
}

// Registers one handler for GET and POST alike.
void both(httplib::Server& server, const char* path, const httplib::Server::Handler& handler) {
  server.Get(path, handler);
  server.Post(path, handler);
}
}  // namespace

void addTestRoutes(httplib::Server& server) {
  both(server, "/test/status", [](const httplib::Request& request, httplib::Response& response) {
    // code=700 answers 599, while text that is no number gives 500.
    response.status = static_cast<int>(numberParam(request, "code", 500, 200, 599));
    response.set_content("status " + std::to_string(response.status), "text/plain");
  });
  both(server, "/test/slow", [](const httplib::Request& request, httplib::Response& response) {
    // The sleep holds the thread that serves this request, so the cap limits how long one call can
    // occupy it.
    std::this_thread::sleep_for(std::chrono::milliseconds(numberParam(request, "ms", 1000, 0, kLongestDelayMs)));
    response.set_content("slow reply", "text/plain");
  });
  both(server, "/test/text", [](const httplib::Request& request, httplib::Response& response) {
    // The default is used just when the parameter is absent; "?body=" sends an empty reply. The
    // promotion route's broken picture links rely on this route.
    response.set_content(textParam(request, "body", "not a number"), "text/plain");
  });
  both(server, "/test/inspect", [](const httplib::Request& request, httplib::Response& response) {
    response.set_content(described(request), "application/json");
  });
}

}  // namespace maker
