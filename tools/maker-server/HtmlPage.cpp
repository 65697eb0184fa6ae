/*
 * Builds a whole HTML page as one string: the title, a picture if there is one, then a paragraph
 * for each link in the order given. Titles, addresses and link texts all go through htmlEscaped,
 * so callers pass them plain; text escaped beforehand would show its entities.
 */
#include "tools/maker-server/HtmlPage.h"

#include "tools/HtmlEscaped.h"

namespace maker {

namespace {
std::string image(const std::string& source) { return "<img src=\"" + tools::htmlEscaped(source) + "\" alt=\"\">"; }
}  // namespace

std::string htmlPage(const std::string& title, const std::vector<Link>& links, const std::string& picture) {
  const std::string heading = tools::htmlEscaped(title);
  std::string html = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + heading + "</title></head>\n";
  html += "<body><h1>" + heading + "</h1>\n";
  if (!picture.empty()) html += "<p>" + image(picture) + "</p>\n";
  for (const Link& link : links) {
    html += "<p><a href=\"" + tools::htmlEscaped(link.href) + "\">" +
            (link.picture.empty() ? "" : image(link.picture)) + tools::htmlEscaped(link.text) + "</a></p>\n";
  }
  html += "</body></html>\n";
  return html;
}

}  // namespace maker
