/*
 * Serves a page built by htmlPage from the request's title and optional link.
 */
#include "tools/maker-server/WebPageRoutes.h"

#include <string>
#include <vector>

#include "tools/maker-server/HtmlPage.h"
#include "tools/maker-server/QueryParams.h"

namespace maker {

void addWebPageRoutes(httplib::Server& server) {
  server.Get("/web/page", [](const httplib::Request& request, httplib::Response& response) {
    const std::string link = textParam(request, "link", "");
    std::vector<Link> links;
    // An empty "?link=" counts as absent, so the page has no link instead of one with an empty
    // address.
    if (!link.empty()) links.push_back({link, "Open"});
    response.set_content(htmlPage(textParam(request, "title", "Test page"), links), "text/html; charset=utf-8");
  });
}

}  // namespace maker
