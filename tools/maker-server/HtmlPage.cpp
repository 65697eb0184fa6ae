#include "tools/maker-server/HtmlPage.h"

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
}  // namespace

std::string htmlPage(const std::string& title, const std::vector<Link>& links) {
  const std::string heading = htmlEscaped(title);
  std::string html = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + heading + "</title></head>\n";
  html += "<body><h1>" + heading + "</h1>\n";
  for (const Link& link : links) {
    html += "<p><a href=\"" + htmlEscaped(link.href) + "\">" + htmlEscaped(link.text) + "</a></p>\n";
  }
  html += "</body></html>\n";
  return html;
}

}  // namespace maker
