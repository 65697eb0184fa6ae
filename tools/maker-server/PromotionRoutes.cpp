/*
 * Serves a JSON list of promoted apps and the pictures it points to. The list's picture addresses
 * lead back to this server's picture route, or to /test/text when broken pictures are asked for.
 * Both routes check the fault switch under their own request path, so the list can fail while the
 * pictures work, and each picture can fail alone.
 */
#include "tools/maker-server/PromotionRoutes.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <optional>
#include <string>

#include "engine/platform/FileUtils.h"
#include "tools/maker-server/FaultSwitch.h"
#include "tools/maker-server/QueryParams.h"

namespace maker {

namespace {
constexpr char kStorePage[] = "https://play.example.com/store/apps/details?id=com.lorvane.sibling";
constexpr char kAllApps[] = "123";

std::string promotedApps(const httplib::Request& request, const std::string& base) {
  const std::string apps = textParam(request, "apps", kAllApps);
  const bool brokenPictures = textParam(request, "img", "") == "broken";
  const bool withLinks = textParam(request, "url", "") != "none";
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> json(buffer);
  json.StartObject();
  // Walking the known digits rather than the requested text fixes the order and ignores duplicates
  // and unknown characters: "?apps=331" lists App1, then App3.
  for (const char n : std::string(kAllApps)) {
    if (apps.find(n) == std::string::npos) continue;
    json.Key(("App" + std::string(1, n)).c_str());
    json.StartObject();
    json.Key("img");
    json.String(
        (brokenPictures ? base + "/test/text?body=no+picture" : base + "/ad/top/picture/app" + n + ".png").c_str());
    if (withLinks) {
      json.Key("URL");
      json.String((kStorePage + std::string(1, n)).c_str());
    }
    json.EndObject();
  }
  json.EndObject();
  return buffer.GetString();
}
}  // namespace

void addPromotionRoutes(httplib::Server& server, const std::string& scheme) {
  // The scheme is captured by value because the handler runs long after this function has
  // returned.
  server.Get("/ad/top/banner.php", [scheme](const httplib::Request& request, httplib::Response& response) {
    if (answerFault(request, response)) return;
    // The Host header carries the address and port the client used, so the picture links work on
    // whatever port was bound.
    const std::string base = scheme + "://" + request.get_header_value("Host");
    response.set_content(promotedApps(request, base), "application/json");
  });
  server.Get(R"(/ad/top/picture/app([123])\.png)", [](const httplib::Request& request, httplib::Response& response) {
    if (answerFault(request, response)) return;
    // The pattern admits just 1, 2 or 3, so the name built here is one of three files.
    const std::optional<std::string> picture =
        engine::FileUtils::getInstance()->getStringFromFile("maker/app" + request.matches[1].str() + ".png");
    if (!picture) {
      response.status = 404;
      response.set_content("no picture in " + engine::FileUtils::getInstance()->assetsRoot() +
                               "/maker/; set MIRELO4_MAKER_ASSETS to the game's assets folder",
                           "text/plain");
      return;
    }
    response.set_content(*picture, "image/png");
  });
}

}  // namespace maker
