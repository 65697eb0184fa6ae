/*
 * Serves the emulator's front page at "/", built from one table of routes. Each request walks the
 * table in order, turns every row into a link and hands the list to htmlPage, which escapes it.
 * The table only describes: it registers no handler, so a new row makes no path work until an
 * add*Routes function answers it.
 */
#include "tools/maker-server/RouteIndex.h"

#include <string>

#include "tools/maker-server/HtmlPage.h"

namespace maker {

const std::vector<Route>& routes() {
  // Built once, on the first call; C++11 makes that initialisation thread-safe, which matters
  // because httplib runs handlers on worker threads.
  static const std::vector<Route> kRoutes = {
      {"GET", "/time", "the server time as a decimal ending in the time of day (?at=EPOCH)"},
      {"POST", "/brackenfold/getCurrentTime.php", "the lives counter's time, {\"timeInString\": ...} (Basic auth)"},
      {"GET, POST", "/test/lives", "how the lives time answers next"},
      {"POST", "/rizod/post/post_android.php", "the check-in (Basic auth)"},
      {"GET, POST", "/test/checkin", "the check-ins received"},
      {"GET", "/ad/android/mirelo4/interstitial_rate.php", "the interstitial weights, nend against i-mobile"},
      {"GET", "/ad/android/mirelo4/native_reload.php", "the native video's reload interval in minutes"},
      {"GET", "/ad/ios/mirelo4/ad1_android.php", "web-view ad page 1 (ad2_android.php, ad3_android.php: 2 and 3)"},
      {"GET", "/ad/android/house_top/", "the icon strip of house ads"},
      {"GET", "/app/apps2.php", "the more-apps page"},
      {"GET", "/ad/house/page.php", "a page of the maker's own site"},
      {"GET", "/ad/top/banner.php", "the cross-promotion list"},
      {"GET", "/ad/top/picture/app1.png", "a cross-promotion picture (app1 to app3)"},
      {"GET", "/web/page", "a page with a title and a first link (?title=T&link=URL)"},
      {"GET, POST", "/test/fail", "makes an endpoint fail (?path=P&kind=500|timeout|garbage|endless|none)"},
      {"GET, POST", "/test/status", "answers the status asked (?code=N)"},
      {"GET, POST", "/test/slow?ms=100", "answers after a delay of N ms (?ms=N)"},
      {"GET, POST", "/test/text", "answers the text asked (?body=T)"},
      {"GET, POST", "/test/inspect", "the request as it arrived, as JSON"},
  };
  return kRoutes;
}

void addRouteIndex(httplib::Server& server) {
  server.Get("/", [](const httplib::Request&, httplib::Response& response) {
    std::vector<Link> links;
    for (const Route& route : routes()) {
      // The first row becomes a link to "/time" whose text starts "GET /time: the server time".
      // The method is part of the text because following a link sends a GET whatever the row says.
      links.push_back({route.path, std::string(route.method) + " " + route.path + ": " + route.what});
    }
    response.set_content(htmlPage("mirelo4 maker-server emulator", links), "text/html; charset=utf-8");
  });
}

}  // namespace maker
