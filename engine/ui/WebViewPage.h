#pragma once

#include <string>
#include <vector>

namespace engine {

// What a web view keeps of a loaded HTML page: its title, where its first link
// goes and its pictures, each with the link it lies in. Read with a forgiving
// scan, not a full HTML parser: any bytes give some result, an empty one when
// the tags are missing.
class WebViewPage {
 public:
  WebViewPage() = default;
  // `pageUrl` is the page's own address, against which a relative link is read.
  WebViewPage(const std::string& html, const std::string& pageUrl);

  // The text of the first <title>, entities decoded and white space collapsed.
  const std::string& title() const { return title_; }
  // The absolute address of the first <a href>; empty when there is none.
  const std::string& firstLink() const { return firstLink_; }

  struct Picture {
    std::string source;  // the absolute address of the <img src>
    std::string link;    // the absolute address of the <a href> around it; empty when none
  };
  // Every <img> with a source, in page order.
  const std::vector<Picture>& pictures() const { return pictures_; }

 private:
  std::string title_;
  std::string firstLink_;
  std::vector<Picture> pictures_;
};

}  // namespace engine
