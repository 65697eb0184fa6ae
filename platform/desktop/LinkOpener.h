#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/desktop/RecordFile.h"

// Where the links the game opens go on a desktop. Every link is recorded in "links.log" of the data
// folder. Only when the app was started with --open-links does one go on to the system browser, through
// xdg-open with the address as its single argument (no shell ever reads it), and then only an http or
// https address: a link from a server must not open local files or start other programs.
class LinkOpener {
 public:
  static constexpr const char* kRecordFile = "links.log";
  static constexpr const char* kBrowserProgram = "xdg-open";
  // Starts a program from its argument list; true when it started.
  using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

  LinkOpener(const std::string& dataFolder, bool openInBrowser, Launcher launcher);

  // True when the link went to the browser.
  bool open(const std::string& url);

 private:
  RecordFile record_;
  bool openInBrowser_;
  Launcher launcher_;
};
