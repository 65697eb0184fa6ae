/*
 * Sets up the GET routes of a small ad server for trying out a client. Two routes answer with a
 * JSON object whose numbers the query can change, and the others with pages built by htmlPage.
 * Each handler asks answerFault first and builds its normal answer only when that returns false.
 * The routes keep no state of their own, so a reply depends only on the request and on the fault
 * set for its path.
 */
#include "tools/maker-server/AdRoutes.h"

#include <string>
#include <vector>

#include "tools/maker-server/FaultSwitch.h"
#include "tools/maker-server/HtmlPage.h"
#include "tools/maker-server/QueryParams.h"

namespace maker {

namespace {
// The default weights add up to 100, but nothing holds the sum there: "?nend=50" alone leaves
// imobile at 70.
constexpr long long kNendWeight = 30;
constexpr long long kImobileWeight = 70;
// Used as the limit in both directions, so negative weights are within the range too.
constexpr long long kLargestWeight = 1000000;
constexpr long long kNativeIntervalMinutes = 3;
// One day, 1440 minutes.
constexpr long long kLongestIntervalMinutes = 24 * 60;
constexpr char kOutsideSite[] = "https://sponsor.example.org/offer";
constexpr char kMakerPage[] = "/ad/house/page.php";
// Ends in a dot, because listPage adds the last part of each game's package name.
constexpr char kStorePage[] = "https://play.example.com/store/apps/details?id=com.lorvane.";
constexpr char kHtml[] = "text/html; charset=utf-8";

// "?only=" leaves the other member out, so a client's defaults for a missing member can be tried.
std::string ratioReply(const httplib::Request& request) {
  // Makes one member, such as "nend": 30, with the query parameter of the same name in place of
  // the fallback. The request is captured by reference, which is fine because the lambda is used
  // only inside this call.
  const auto member = [&request](const std::string& name, long long fallback) {
    return "\"" + name + "\": " + std::to_string(numberParam(request, name, fallback, -kLargestWeight, kLargestWeight));
  };
  // A value other than the two names gives both members, as does leaving the parameter out.
  const std::string only = textParam(request, "only", "");
  if (only == "nend") return "{" + member("nend", kNendWeight) + "}";
  if (only == "imobile") return "{" + member("imobile", kImobileWeight) + "}";
  return "{" + member("nend", kNendWeight) + ", " + member("imobile", kImobileWeight) + "}";
}

// Our sibling games' pictures, drawn by tools/art and served with the cross promotion.
std::string appPicture(int app) { return "/ad/top/picture/app" + std::to_string(app) + ".png"; }

// A house ad: the picture of the game it shows, then its links.
std::string adPage(const httplib::Request& request, const std::string& title, int app) {
  std::vector<Link> links{{kOutsideSite, "Sponsor"}, {kMakerPage, "More from us"}};
  // Whole links are swapped, so each text stays with its address. Another value of "first" keeps
  // the sponsor in front.
  if (textParam(request, "first", "") == "maker") std::swap(links[0], links[1]);
  return htmlPage(title, links, appPicture(app));
}

// The title and number are captured by value because the handler runs long after this function has
// returned; a reference to the title would dangle.
void page(httplib::Server& server, const char* path, const std::string& title, int app) {
  server.Get(path, [title, app](const httplib::Request& request, httplib::Response& response) {
    if (answerFault(request, response)) return;
    response.set_content(adPage(request, title, app), kHtml);
  });
}

// The icon strip and the more-apps page: each sibling game's picture and name, linked to its store page, then
// the maker's own page.
void listPage(httplib::Server& server, const char* path, const std::string& title) {
  // No query parameter changes this list, "first" included: the store links come first and the
  // maker's page last.
  server.Get(path, [title](const httplib::Request& request, httplib::Response& response) {
    if (answerFault(request, response)) return;
    response.set_content(htmlPage(title, {{kStorePage + std::string("tarusoup"), "Taru Soup", appPicture(1)},
                                          {kStorePage + std::string("nightpath"), "Night Path", appPicture(2)},
                                          {kStorePage + std::string("berryfield"), "Berry Field", appPicture(3)},
                                          {kMakerPage, "All our games"}}),
                         kHtml);
  });
}
}  // namespace

void addAdRoutes(httplib::Server& server) {
  server.Get("/ad/android/mirelo4/interstitial_rate.php",
             [](const httplib::Request& request, httplib::Response& response) {
               // Has to come before the reply is filled in: when it returns true the response
               // already holds the fault. A timeout waits inside the call, then returns false, and
               // the normal reply follows.
               if (answerFault(request, response)) return;
               response.set_content(ratioReply(request), "application/json");
             });
  server.Get("/ad/android/mirelo4/native_reload.php", [](const httplib::Request& request, httplib::Response& response) {
    if (answerFault(request, response)) return;
    // Zero is allowed, so a client can be given an interval of no minutes. "?minutes=5" answers
    // {"adfuriInterval": 5}.
    const long long minutes = numberParam(request, "minutes", kNativeIntervalMinutes, 0, kLongestIntervalMinutes);
    response.set_content("{\"adfuriInterval\": " + std::to_string(minutes) + "}", "application/json");
  });
  // The last number picks the picture, app1.png to app3.png, the same three that the list pages
  // show.
  page(server, "/ad/ios/mirelo4/ad1_android.php", "House ad 1", 1);
  page(server, "/ad/ios/mirelo4/ad2_android.php", "House ad 2", 2);
  page(server, "/ad/ios/mirelo4/ad3_android.php", "House ad 3", 3);
  listPage(server, "/ad/android/house_top/", "Icon strip");
  listPage(server, "/app/apps2.php", "More apps");
  // This page links only to the outside site and has no picture.
  server.Get(kMakerPage, [](const httplib::Request& request, httplib::Response& response) {
    if (answerFault(request, response)) return;
    response.set_content(htmlPage("From the makers of mirelo4", {{kOutsideSite, "Sponsor"}}), kHtml);
  });
}

}  // namespace maker
