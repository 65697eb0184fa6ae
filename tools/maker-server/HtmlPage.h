#pragma once

#include <string>
#include <vector>

namespace maker {

struct Link {
  std::string href;
  std::string text;
};

// A small HTML page: the title as its <title> and heading, then one paragraph per link, in order.
// Every text is HTML-escaped, so any text can be asked for.
std::string htmlPage(const std::string& title, const std::vector<Link>& links);

}  // namespace maker
