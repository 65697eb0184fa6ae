#pragma once

#include <string>
#include <vector>

namespace maker {

struct Link {
  std::string href;
  std::string text;
  // The address of a picture shown inside the link, before its text; none when empty.
  std::string picture = "";
};

// A small HTML page: the title as its <title> and heading, then `picture` when one is given, then one paragraph
// per link, in order.
// Every text is HTML-escaped, so any text can be asked for.
std::string htmlPage(const std::string& title, const std::vector<Link>& links, const std::string& picture = "");

}  // namespace maker
