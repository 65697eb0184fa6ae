// The ad operations of DesktopCommonFunction. A desktop has no ad network, so it plays one: each call is
// written to the ad record ("initAdmob(\"ca-app-pub-1\")") for a developer to read, and the ads show in the
// device overlay's AdCards:
//   banners     a strip centred on the (x, y) they were created with, y counted up from the bottom, in design
//               points; shown and hidden as the calls say
//   interstitial a full-screen card: started when it shows, closed when its close button is tapped
//   video       ready kVideoLoadSeconds after its creation (and after each video closes); a card counting down
//               kVideoSeconds: started, then reward at the end, then closed on its button (closed without a
//               reward when skipped); a video shown while not ready, or the first one when the setting
//               kFailNextVideoSetting is "true", fails instead
// Every report reaches the callbacks the game registered, on a later frame, as the phone's SDKs send them.
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/desktop/DesktopCommonFunction.h"

namespace {
// Quotes inside the text are left as they are, so the record is meant for reading and not for
// parsing back.
std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// %g keeps six significant digits and drops trailing zeros: 320.0f becomes "320", 0.5f becomes
// "0.5" and 1234567.0f becomes "1.23457e+06". The longest such text is far shorter than the 32
// characters.
std::string number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

std::string flag(bool value) { return value ? "true" : "false"; }

// The video networks, as the cards name them.
constexpr const char* kAdmob = "AdMob rewarded video";
// These names are also the keys of videos_, so two networks sharing a text would share one load
// and one ready flag.
constexpr const char* kAdfurikun = "Adfurikun rewarded video";
constexpr const char* kYomob = "Yomob rewarded video";
// The native video's strip; nothing in this game creates one.
constexpr const char* kNativeVideo = "adNativeVideoAdfurikun";

// The eight floats of a banner or native video: position, size, screen size and GL frame size.
std::vector<std::string> placed(std::vector<std::string> arguments, std::initializer_list<float> floats) {
  // `arguments` is the function's own copy; the floats go behind what the caller put in, in the
  // order given.
  for (float value : floats) arguments.push_back(number(value));
  return arguments;
}
}  // namespace

// The arguments must arrive already formatted, texts through quoted(), since they are joined as
// they stand. With none the line ends in "name()".
void DesktopCommonFunction::recordAdCall(const std::string& name, const std::vector<std::string>& arguments) {
  std::string call = utcTimestamp() + " " + name + "(";
  // The separator goes before each argument but the first, where i is 0.
  for (std::size_t i = 0; i < arguments.size(); ++i) call += (i ? ", " : "") + arguments[i];
  ads_.append(call + ")");
}

// (x, y) is the centre and the box needs its lower left corner, hence half the size off each:
// centre (320, 50) with size 640 x 100 gives a box from (0, 0). The key must be the very text that
// the show and hide calls build, or they will not find the strip.
void DesktopCommonFunction::placeBanner(const std::string& key, const std::string& caption, float x, float y,
                                        float width, float height) {
  overlay_->adCards().placeBanner(
      key, caption, engine::Rect(engine::Vec2(x - width / 2, y - height / 2), engine::Size(width, height)));
}

void DesktopCommonFunction::showInterstitialCard(const std::string& network) {
  reports_.later([this] { notifyInterstitial(AdEvent::Started); });
  // The close handler runs while the card is being closed, so it only queues the report; the
  // game's callback then runs from the queue and not from inside AdCards.
  overlay_->adCards().showInterstitial(network,
                                       [this] { reports_.later([this] { notifyInterstitial(AdEvent::Closed); }); });
}

// Starts a wait, or starts it over. Each call takes the next load number and its delayed step
// remembers that number, so only the newest load can finish. Created twice in a row, the steps
// hold 1 and 2 while `loads` is 2: the first returns without a word, the second sets the flag and
// sends the single Ready.
void DesktopCommonFunction::loadVideo(const std::string& network) {
  VideoNetwork& video = videos_[network];
  // A video that was ready stops being so until the new wait ends.
  video.ready = false;
  reports_.later(
      [this, network, load = ++video.loads] {
        // Looked up again by name, so the delayed step keeps no reference into videos_ over the
        // wait. The name itself is captured as a copy, because callers pass a temporary string
        // made from a constant.
        VideoNetwork& loaded = videos_[network];
        if (loaded.loads != load) return;
        loaded.ready = true;
        notifyVideo(AdEvent::Ready);
      },
      kVideoLoadSeconds);
}

// Uses find, so asking about a network that was never loaded answers false and adds no entry.
bool DesktopCommonFunction::isVideoReady(const std::string& network) const {
  auto found = videos_.find(network);
  return found != videos_.end() && found->second.ready;
}

// Either queues a single Failed and opens nothing, or uses up the loaded video and opens the card.
// The card's close handler starts the next load, so the game needs to create the video only once.
void DesktopCommonFunction::showVideoCard(const std::string& network) {
  bool fails = !isVideoReady(network) || failNextVideo_;
  // Cleared by whichever network shows first, even if that video was not ready and would have
  // failed anyway.
  failNextVideo_ = false;
  if (fails) {
    // A failed show leaves the ready flag and a running load alone: a ready video failed by the
    // setting can be shown at the next try, without another wait.
    reports_.later([this] { notifyVideo(AdEvent::Failed); });
    return;
  }
  // Off before the card opens, so the game is told "not ready" while the video plays and until the
  // load after it ends. The entry exists, since isVideoReady has just found it.
  videos_[network].ready = false;
  reports_.later([this] { notifyVideo(AdEvent::Started); });
  overlay_->adCards().showVideo(
      network, kVideoSeconds, [this] { reports_.later([this] { notifyVideo(AdEvent::Reward); }); },
      [this, network] {
        // Closed is queued ahead of the new load, so the game hears of the close before the next
        // Ready.
        reports_.later([this] { notifyVideo(AdEvent::Closed); });
        loadVideo(network);
      });
}

// Only recorded: waits already queued by loadVideo run on and still report Ready.
void DesktopCommonFunction::pauseAdsLoading() { recordAdCall("pauseAdsLoading"); }
void DesktopCommonFunction::resumeAdsLoading() { recordAdCall("resumeAdsLoading"); }

void DesktopCommonFunction::initAmazon(const std::string& key, bool on) {
  recordAdCall("initAmazon", {quoted(key), flag(on)});
}
// The Amazon calls leave a line in the record and nothing else: no strip, no card, no report.
void DesktopCommonFunction::showAmazon() { recordAdCall("showAmazon"); }
void DesktopCommonFunction::hideAmazon() { recordAdCall("hideAmazon"); }
void DesktopCommonFunction::showAmazonDialog() { recordAdCall("showAmazonDialog"); }

void DesktopCommonFunction::initAdmob(const std::string& appId) { recordAdCall("initAdmob", {quoted(appId)}); }
void DesktopCommonFunction::createAdmobBanner(int index, const std::string& unitId, float x, float y, float width,
                                              float height, float screenWidth, float screenHeight, float glWidth,
                                              float glHeight, bool on) {
  // The record keeps the order of the parameters, so the flag is added after the floats: index 0
  // and unit "u" give createAdmobBanner(0, "u", 320, 50, ..., true).
  auto arguments = placed({std::to_string(index), quoted(unitId)},
                          {x, y, width, height, screenWidth, screenHeight, glWidth, glHeight});
  arguments.push_back(flag(on));
  recordAdCall("createAdmobBanner", arguments);
  // Only the position and size shape the strip; the screen sizes, the GL sizes and `on` go no
  // further than the record. The index is part of the key, so each index has its own strip.
  placeBanner("adBannerAdmob" + std::to_string(index), "AdMob banner " + std::to_string(index), x, y, width, height);
}
void DesktopCommonFunction::showAdmobBanner(int index) {
  recordAdCall("showAdmobBanner", {std::to_string(index)});
  // For an index that was never created this changes nothing on screen, but the call is still in
  // the record.
  overlay_->adCards().setBannerShown("adBannerAdmob" + std::to_string(index), true);
}
void DesktopCommonFunction::hideAdmobBanner(int index) {
  recordAdCall("hideAdmobBanner", {std::to_string(index)});
  overlay_->adCards().setBannerShown("adBannerAdmob" + std::to_string(index), false);
}
// Nothing is loaded or remembered here, and showing does not check for it: showAdmobInterstitial
// opens its card with or without this call.
void DesktopCommonFunction::createAdmobInterstitial(int index, const std::string& unitId, bool on) {
  recordAdCall("createAdmobInterstitial", {std::to_string(index), quoted(unitId), flag(on)});
}
void DesktopCommonFunction::showAdmobInterstitial(int index) {
  recordAdCall("showAdmobInterstitial", {std::to_string(index)});
  showInterstitialCard("AdMob interstitial " + std::to_string(index));
}
void DesktopCommonFunction::createAdmobVideo(const std::string& unitId) {
  recordAdCall("createAdmobVideo", {quoted(unitId)});
  // The unit id is not part of the key, so there is one AdMob video however many ids are created;
  // creating again restarts its wait.
  loadVideo(kAdmob);
}
// Asking leaves no line in the record, unlike creating and showing.
bool DesktopCommonFunction::isAdmobVideoReady() { return isVideoReady(kAdmob); }
void DesktopCommonFunction::showAdmobVideo() {
  recordAdCall("showAdmobVideo");
  showVideoCard(kAdmob);
}

void DesktopCommonFunction::initAdGeneration() { recordAdCall("initAdGeneration"); }
void DesktopCommonFunction::createAdGenerationBanner(int index, const std::string& spotId, float x, float y,
                                                     float width, float height, float screenWidth, float screenHeight,
                                                     float glWidth, float glHeight, bool on) {
  auto arguments = placed({std::to_string(index), quoted(spotId)},
                          {x, y, width, height, screenWidth, screenHeight, glWidth, glHeight});
  arguments.push_back(flag(on));
  recordAdCall("createAdGenerationBanner", arguments);
  // The key has its own prefix, which keeps banner 0 here apart from AdMob's banner 0.
  placeBanner("adBannerAdGeneration" + std::to_string(index), "AdGeneration banner " + std::to_string(index), x, y,
              width, height);
}
void DesktopCommonFunction::showAdGenerationBanner(int index) {
  recordAdCall("showAdGenerationBanner", {std::to_string(index)});
  overlay_->adCards().setBannerShown("adBannerAdGeneration" + std::to_string(index), true);
}
void DesktopCommonFunction::hideAdGenerationBanner(int index) {
  recordAdCall("hideAdGenerationBanner", {std::to_string(index)});
  overlay_->adCards().setBannerShown("adBannerAdGeneration" + std::to_string(index), false);
}

void DesktopCommonFunction::initYomob(const std::string& id) { recordAdCall("initYomob", {quoted(id)}); }
void DesktopCommonFunction::createYomobVideo(const std::string& id) {
  recordAdCall("createYomobVideo", {quoted(id)});
  // Loads are kept per network: this wait neither delays nor cancels one of AdMob or Adfurikun.
  loadVideo(kYomob);
}
bool DesktopCommonFunction::isYomobVideoReady() { return isVideoReady(kYomob); }
void DesktopCommonFunction::showYomobVideo() {
  recordAdCall("showYomobVideo");
  showVideoCard(kYomob);
}
void DesktopCommonFunction::showYomobTestView() { recordAdCall("showYomobTestView"); }

void DesktopCommonFunction::initAID(const std::string& package) { recordAdCall("initAID", {quoted(package)}); }
void DesktopCommonFunction::startAIDLoading() { recordAdCall("startAIDLoading"); }
void DesktopCommonFunction::stopAIDLoading() { recordAdCall("stopAIDLoading"); }
void DesktopCommonFunction::showAIDDialog() { recordAdCall("showAIDDialog"); }

void DesktopCommonFunction::initNend() { recordAdCall("initNend"); }
void DesktopCommonFunction::createNendInterstitial(const std::string& key, const std::string& spotId, bool on) {
  recordAdCall("createNendInterstitial", {quoted(key), quoted(spotId), flag(on)});
}
void DesktopCommonFunction::showNendInterstitial() {
  recordAdCall("showNendInterstitial");
  // The network's name is only the card's text. The reports carry no name, so the game gets the
  // same Started and Closed from each network's interstitial.
  showInterstitialCard("nend interstitial");
}
void DesktopCommonFunction::createNendFullBoard(const std::string& key, const std::string& spotId, bool on) {
  recordAdCall("createNendFullBoard", {quoted(key), quoted(spotId), flag(on)});
}
void DesktopCommonFunction::showNendFullBoard(const std::string& spotId) {
  recordAdCall("showNendFullBoard", {quoted(spotId)});
  // A full board is played as an interstitial card; the spot id shows in its text and is not
  // compared with the ids created.
  showInterstitialCard("nend full board " + spotId);
}

void DesktopCommonFunction::initImobile(const std::string& publisherId, const std::string& mediaId) {
  recordAdCall("initImobile", {quoted(publisherId), quoted(mediaId)});
}
void DesktopCommonFunction::createImobile(const std::string& spotId, bool on) {
  recordAdCall("createImobile", {quoted(spotId), flag(on)});
}
void DesktopCommonFunction::showImobile(const std::string& spotId) {
  recordAdCall("showImobile", {quoted(spotId)});
  showInterstitialCard("i-mobile interstitial " + spotId);
}

void DesktopCommonFunction::initAdfurikunVideo() { recordAdCall("initAdfurikunVideo"); }
void DesktopCommonFunction::createAdfurikunVideo(const std::string& appId) {
  recordAdCall("createAdfurikunVideo", {quoted(appId)});
  loadVideo(kAdfurikun);
}
bool DesktopCommonFunction::isAdfurikunVideoReady() { return isVideoReady(kAdfurikun); }
void DesktopCommonFunction::showAdfurikunVideo() {
  recordAdCall("showAdfurikunVideo");
  showVideoCard(kAdfurikun);
}
void DesktopCommonFunction::createAdfurikunNativeVideo(const std::string& appId, float x, float y, float width,
                                                       float height, float screenWidth, float screenHeight,
                                                       float glWidth, float glHeight) {
  recordAdCall("createAdfurikunNativeVideo",
               placed({quoted(appId)}, {x, y, width, height, screenWidth, screenHeight, glWidth, glHeight}));
  // Handled as a banner, not as a video: no load, no countdown and no reports. The key is fixed,
  // so a second create moves the one strip and keeps whether it shows.
  placeBanner(kNativeVideo, "Adfurikun native video", x, y, width, height);
}
void DesktopCommonFunction::showAdfurikunNativeVideo() {
  recordAdCall("showAdfurikunNativeVideo");
  overlay_->adCards().setBannerShown(kNativeVideo, true);
}
void DesktopCommonFunction::hideAdfurikunNativeVideo() {
  recordAdCall("hideAdfurikunNativeVideo");
  overlay_->adCards().setBannerShown(kNativeVideo, false);
}
