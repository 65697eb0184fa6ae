/*
 * Writes each link to the record before deciding anything, so refused ones are recorded too, then
 * hands it to the launcher only if opening is enabled and its parsed scheme is http or https.
 */
#include "platform/desktop/LinkOpener.h"

#include <filesystem>
#include <optional>

#include "engine/base/Log.h"
#include "engine/net/Url.h"

LinkOpener::LinkOpener(const std::string& dataFolder, bool openInBrowser, Launcher launcher)
    : record_((std::filesystem::path(dataFolder) / kRecordFile).string()),
      openInBrowser_(openInBrowser),
      launcher_(std::move(launcher)) {}

bool LinkOpener::open(const std::string& url) {
  record_.append(utcTimestamp() + " " + url);
  if (!openInBrowser_) return false;
  std::optional<engine::Url> parsed = engine::Url::parse(url);
  if (!parsed || (parsed->scheme() != "http" && parsed->scheme() != "https")) {
    engine::log("desktop: not opening %s in the browser: only http and https links go there", url.c_str());
    return false;
  }
  // The address stays one argv entry, and the launcher's result becomes the answer.
  return launcher_({kBrowserProgram, url});
}
