#pragma once

#include <string>

namespace engine {

// What a web view keeps of a loaded HTML page: its title and where its first
// link goes. Read with a forgiving scan, not a full HTML parser: any bytes give
// some result, an empty one when the tags are missing.
class WebViewPage {
 public:
  WebViewPage() = default;
  // `pageUrl` is the page's own address, against which a relative link is read.
  WebViewPage(const std::string& html, const std::string& pageUrl);

  // The text of the first <title>, entities decoded and white space collapsed.
  const std::string& title() const { return title_; }
  // The absolute address of the first <a href>; empty when there is none.
  const std::string& firstLink() const { return firstLink_; }

 private:
  std::string title_;
  std::string firstLink_;
};

}  // namespace engine
