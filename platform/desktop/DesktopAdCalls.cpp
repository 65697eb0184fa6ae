// The ad operations of DesktopCommonFunction. A desktop has no ad network: each call is written to the
// ad record ("initAdmob(\"ca-app-pub-1\")") for a developer to read, and no ad is ever ready.
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/desktop/DesktopCommonFunction.h"

namespace {
std::string quoted(const std::string& text) { return "\"" + text + "\""; }

std::string number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

std::string flag(bool value) { return value ? "true" : "false"; }

// The eight floats of a banner or native video: position, size, screen size and GL frame size.
std::vector<std::string> placed(std::vector<std::string> arguments, std::initializer_list<float> floats) {
  for (float value : floats) arguments.push_back(number(value));
  return arguments;
}
}  // namespace

void DesktopCommonFunction::recordAdCall(const std::string& name, const std::vector<std::string>& arguments) {
  std::string call = utcTimestamp() + " " + name + "(";
  for (std::size_t i = 0; i < arguments.size(); ++i) call += (i ? ", " : "") + arguments[i];
  ads_.append(call + ")");
}

void DesktopCommonFunction::pauseAdsLoading() { recordAdCall("pauseAdsLoading"); }
void DesktopCommonFunction::resumeAdsLoading() { recordAdCall("resumeAdsLoading"); }

void DesktopCommonFunction::initAmazon(const std::string& key, bool on) {
  recordAdCall("initAmazon", {quoted(key), flag(on)});
}
void DesktopCommonFunction::showAmazon() { recordAdCall("showAmazon"); }
void DesktopCommonFunction::hideAmazon() { recordAdCall("hideAmazon"); }
void DesktopCommonFunction::showAmazonDialog() { recordAdCall("showAmazonDialog"); }

void DesktopCommonFunction::initAdmob(const std::string& appId) { recordAdCall("initAdmob", {quoted(appId)}); }
void DesktopCommonFunction::createAdmobBanner(int index, const std::string& unitId, float x, float y, float width,
                                              float height, float screenWidth, float screenHeight, float glWidth,
                                              float glHeight, bool on) {
  auto arguments = placed({std::to_string(index), quoted(unitId)},
                          {x, y, width, height, screenWidth, screenHeight, glWidth, glHeight});
  arguments.push_back(flag(on));
  recordAdCall("createAdmobBanner", arguments);
}
void DesktopCommonFunction::showAdmobBanner(int index) { recordAdCall("showAdmobBanner", {std::to_string(index)}); }
void DesktopCommonFunction::hideAdmobBanner(int index) { recordAdCall("hideAdmobBanner", {std::to_string(index)}); }
void DesktopCommonFunction::createAdmobInterstitial(int index, const std::string& unitId, bool on) {
  recordAdCall("createAdmobInterstitial", {std::to_string(index), quoted(unitId), flag(on)});
}
void DesktopCommonFunction::showAdmobInterstitial(int index) {
  recordAdCall("showAdmobInterstitial", {std::to_string(index)});
}
void DesktopCommonFunction::createAdmobVideo(const std::string& unitId) {
  recordAdCall("createAdmobVideo", {quoted(unitId)});
}
bool DesktopCommonFunction::isAdmobVideoReady() { return false; }
void DesktopCommonFunction::showAdmobVideo() { recordAdCall("showAdmobVideo"); }

void DesktopCommonFunction::initAdGeneration() { recordAdCall("initAdGeneration"); }
void DesktopCommonFunction::createAdGenerationBanner(int index, const std::string& spotId, float x, float y,
                                                     float width, float height, float screenWidth, float screenHeight,
                                                     float glWidth, float glHeight, bool on) {
  auto arguments = placed({std::to_string(index), quoted(spotId)},
                          {x, y, width, height, screenWidth, screenHeight, glWidth, glHeight});
  arguments.push_back(flag(on));
  recordAdCall("createAdGenerationBanner", arguments);
}
void DesktopCommonFunction::showAdGenerationBanner(int index) {
  recordAdCall("showAdGenerationBanner", {std::to_string(index)});
}
void DesktopCommonFunction::hideAdGenerationBanner(int index) {
  recordAdCall("hideAdGenerationBanner", {std::to_string(index)});
}

void DesktopCommonFunction::initYomob(const std::string& id) { recordAdCall("initYomob", {quoted(id)}); }
void DesktopCommonFunction::createYomobVideo(const std::string& id) { recordAdCall("createYomobVideo", {quoted(id)}); }
bool DesktopCommonFunction::isYomobVideoReady() { return false; }
void DesktopCommonFunction::showYomobVideo() { recordAdCall("showYomobVideo"); }
void DesktopCommonFunction::showYomobTestView() { recordAdCall("showYomobTestView"); }

void DesktopCommonFunction::initAID(const std::string& package) { recordAdCall("initAID", {quoted(package)}); }
void DesktopCommonFunction::startAIDLoading() { recordAdCall("startAIDLoading"); }
void DesktopCommonFunction::stopAIDLoading() { recordAdCall("stopAIDLoading"); }
void DesktopCommonFunction::showAIDDialog() { recordAdCall("showAIDDialog"); }

void DesktopCommonFunction::initNend() { recordAdCall("initNend"); }
void DesktopCommonFunction::createNendInterstitial(const std::string& key, const std::string& spotId, bool on) {
  recordAdCall("createNendInterstitial", {quoted(key), quoted(spotId), flag(on)});
}
void DesktopCommonFunction::showNendInterstitial() { recordAdCall("showNendInterstitial"); }
void DesktopCommonFunction::createNendFullBoard(const std::string& key, const std::string& spotId, bool on) {
  recordAdCall("createNendFullBoard", {quoted(key), quoted(spotId), flag(on)});
}
void DesktopCommonFunction::showNendFullBoard(const std::string& spotId) {
  recordAdCall("showNendFullBoard", {quoted(spotId)});
}

void DesktopCommonFunction::initImobile(const std::string& publisherId, const std::string& mediaId) {
  recordAdCall("initImobile", {quoted(publisherId), quoted(mediaId)});
}
void DesktopCommonFunction::createImobile(const std::string& spotId, bool on) {
  recordAdCall("createImobile", {quoted(spotId), flag(on)});
}
void DesktopCommonFunction::showImobile(const std::string& spotId) { recordAdCall("showImobile", {quoted(spotId)}); }

void DesktopCommonFunction::initAdfurikunVideo() { recordAdCall("initAdfurikunVideo"); }
void DesktopCommonFunction::createAdfurikunVideo(const std::string& appId) {
  recordAdCall("createAdfurikunVideo", {quoted(appId)});
}
bool DesktopCommonFunction::isAdfurikunVideoReady() { return false; }
void DesktopCommonFunction::showAdfurikunVideo() { recordAdCall("showAdfurikunVideo"); }
void DesktopCommonFunction::createAdfurikunNativeVideo(const std::string& appId, float x, float y, float width,
                                                       float height, float screenWidth, float screenHeight,
                                                       float glWidth, float glHeight) {
  recordAdCall("createAdfurikunNativeVideo",
               placed({quoted(appId)}, {x, y, width, height, screenWidth, screenHeight, glWidth, glHeight}));
}
void DesktopCommonFunction::showAdfurikunNativeVideo() { recordAdCall("showAdfurikunNativeVideo"); }
void DesktopCommonFunction::hideAdfurikunNativeVideo() { recordAdCall("hideAdfurikunNativeVideo"); }
