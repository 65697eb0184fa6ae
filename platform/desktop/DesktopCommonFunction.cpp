/*
 * Plays the phone's device side on a desktop: calls become cards, dialogs and notices on the
 * overlay, and entries in files under the data folder. One frame hook drives what happens over
 * time: it advances the overlay, looks for new store problems, then moves the queued reports on. A
 * share therefore returns first, and its success reaches the game on a later frame. The details
 * given to setGameShareInfo are kept until the next call replaces them, so they have to be set
 * before a share that should carry them.
 */
#include "platform/desktop/DesktopCommonFunction.h"

#include <sys/utsname.h>

#include <filesystem>

#include "bridge/GameServices.h"
#include "engine/base/Clock.h"
#include "engine/director/Director.h"
#include "engine/platform/Application.h"
#include "engine/platform/KeyValueStore.h"
#include "services/Settings.h"

namespace fs = std::filesystem;

namespace {
// Long enough to read the notice's two or three lines.
constexpr float kSaveNoticeSeconds = 12.0f;
}  // namespace

// Members are built in the order the class declares them. frameHook_ comes last, so the overlay,
// the problem set and the reports that onFrame uses exist before a frame can call it.
DesktopCommonFunction::DesktopCommonFunction(const std::string& dataFolder, bool openLinks,
                                             LinkOpener::Launcher launcher)
    : overlay_(DeviceOverlay::create()),
      notifications_((fs::path(dataFolder) / kNotificationFile).string()),
      shares_(dataFolder),
      links_(dataFolder, openLinks, std::move(launcher)),
      ads_((fs::path(dataFolder) / kAdRecordFile).string()),
      failNextVideo_(Settings::getInstance()->getString(kFailNextVideoSetting) == "true"),
      frameHook_(engine::Director::getInstance()->addFrameHook([this](float dt) { onFrame(dt); })) {}

// The overlay may outlive this device side (the director holds it), and a card's button calls back here.
DesktopCommonFunction::~DesktopCommonFunction() {
  overlay_->adCards().closeCard();
  // The hook's function holds this object's address, so it has to go before the members do; a
  // frame after that would run onFrame on a destroyed object.
  engine::Director::getInstance()->removeFrameHook(frameHook_);
}

std::string DesktopCommonFunction::getOSVersion() {
  utsname system{};
  // When uname fails, the caller still gets a usable name, only without the release.
  if (uname(&system) != 0) return "Linux";
  return std::string(system.sysname) + " " + system.release;
}

std::string DesktopCommonFunction::getModelName() {
  utsname system{};
  if (uname(&system) != 0) return "Desktop";
  // On a 64-bit PC this gives "Desktop x86_64".
  return std::string("Desktop ") + system.machine;
}

int DesktopCommonFunction::getRegion() {
  return engine::Application::getCurrentLanguage() == engine::kLanguageJapanese ? kRegionJapan : kRegionOther;
}

int64_t DesktopCommonFunction::getCurrentTime() { return static_cast<int64_t>(engine::Clock::now()); }

void DesktopCommonFunction::scheduleNotification(const std::string& message, const std::string& id, int delayMinutes,
                                                 int second, bool repeat, int intervalMinutes) {
  // The delay is relative, so the entry also carries the clock's time at this call.
  notifications_.schedule(
      {id, message, delayMinutes, second, repeat, intervalMinutes, static_cast<std::int64_t>(engine::Clock::now())});
}

void DesktopCommonFunction::setGameShareInfo(const std::string& title, const std::string& text, const std::string& link,
                                             const std::string& picture) {
  shareInfo_ = {title, text, link, picture};
}

bool DesktopCommonFunction::openLink(const std::string& url) {
  overlay_->showPhoneCard("opens " + url);
  return links_.open(url);
}

void DesktopCommonFunction::share(const std::string& channel) {
  overlay_->showPhoneCard("the " + channel + " share sheet, with \"" + shareInfo_.text + "\" and " + shareInfo_.link);
  shares_.record(channel, shareInfo_);
  // The share is reported as a success each time. Queueing the report keeps the game's handler
  // from running inside the game's own share call.
  reports_.later([this] { notifyCommon(GameServices::kShareEvent, GameServices::kShareSucceeded); });
}

void DesktopCommonFunction::showDialogAds(const std::string& title, const std::string& message,
                                          const std::string& firstButton, const std::string& secondButton,
                                          const std::string& address) {
  // The address is captured by copy, because the button is pressed long after this call and its
  // arguments are gone.
  overlay_->showDialog(title, message, firstButton, secondButton, nullptr, [this, address] {
    if (!address.empty()) openLink(address);
  });
}

void DesktopCommonFunction::noticeStoreProblems() {
  const engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
  std::string notice;
  const std::pair<const char*, const std::string&> problems[] = {
      {"Progress was not read: ", store->readProblem()}, {"Progress is not being saved: ", store->saveProblem()}};
  for (const auto& [what, problem] : problems) {
    // The insert both remembers the text and tells whether it is new, so one lookup does for the
    // two. Empty texts are turned away first and never enter the set. The text itself is the key:
    // a problem that comes back with other words is shown again.
    if (problem.empty() || !noticedProblems_.insert(problem).second) continue;
    // With two new problems the notice is two lines, the read problem first; with one there is no
    // line break.
    notice += (notice.empty() ? "" : "\n") + std::string(what) + problem;
  }
  if (!notice.empty()) overlay_->showNotice(notice, kSaveNoticeSeconds);
}

void DesktopCommonFunction::onFrame(float dt) {
  overlay_->advance(dt);
  noticeStoreProblems();
  reports_.advance(dt);
}
