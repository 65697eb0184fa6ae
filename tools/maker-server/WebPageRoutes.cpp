#include "tools/maker-server/WebPageRoutes.h"

#include <string>

#include "tools/maker-server/QueryParams.h"

namespace maker {

namespace {
std::string htmlEscaped(const std::string& text) {
  std::string escaped;
  for (char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&#39;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string page(const std::string& title, const std::string& link) {
  const std::string heading = htmlEscaped(title);
  std::string html = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + heading + "</title></head>\n";
  html += "<body><h1>" + heading + "</h1>\n";
  if (!link.empty()) html += "<p><a href=\"" + htmlEscaped(link) + "\">Open</a></p>\n";
  html += "</body></html>\n";
  return html;
}
}  // namespace

void addWebPageRoutes(httplib::Server& server) {
  server.Get("/web/page", [](const httplib::Request& request, httplib::Response& response) {
    response.set_content(page(textParam(request, "title", "Test page"), textParam(request, "link", "")),
                         "text/html; charset=utf-8");
  });
}

}  // namespace maker
