/*
 * Drives the app's life cycle: launch, going to the background and coming back. Launch prepares
 * the view, starts the game context while the splash picture decodes on another thread, and then
 * runs the first scene. Going to the background pauses animation, sound and ads and schedules the
 * reminders; coming back undoes both, so reminders fire only while the player is away.
 */
#include "frame/launch/AppDelegate.h"

#include <ctime>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "ads/AdsManager.h"
#include "engine/assets/PictureDecoder.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Clock.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "frame/Game.h"
#include "frame/launch/SplashScene.h"
#include "services/AudioManager.h"
#include "services/LocaleManager.h"
#include "services/NotificationManager.h"
#include "services/TimeManager.h"

namespace {
struct Reminder {
  const char* id;
  const char* textKey;
  // Counted from the moment of scheduling, that is, from when the app goes to the background.
  int delayMinutes;
  bool repeats;
};

constexpr int kMinutesPerHour = 60;
constexpr int kMinutesPerDay = 1440;
// 20:00 on the next day, counted from midnight of this one.
constexpr int kDailyReminderAt = kMinutesPerDay + 20 * kMinutesPerHour;
constexpr int kUnusedSecond = 0;

constexpr Reminder kDay3 = {"DAY_3", "TEXT_NOTIFICATION_DAY_3", 3 * kMinutesPerDay, false};
constexpr Reminder kDay5 = {"DAY_5", "TEXT_NOTIFICATION_DAY_5", 5 * kMinutesPerDay, false};
constexpr char kDailyId[] = "DAILY_2000";
constexpr char kDailyTextKey[] = "TEXT_NOTIFICATION_DAILY_2000";

// A repeating reminder comes again every 1440 minutes; a single one passes 0 as its interval.
void schedule(const Reminder& reminder) {
  NotificationManager::getInstance()->scheduleNotification(LocalizedString(reminder.textKey, ""), reminder.id,
                                                           reminder.delayMinutes, kUnusedSecond, reminder.repeats,
                                                           reminder.repeats ? kMinutesPerDay : 0);
}
}  // namespace

void AppDelegate::setDesignResolution(engine::GLView& view) {
  // Frames below the ratio keep the full design height and the others the full design width; the
  // remaining dimension follows from the frame's shape.
  const engine::Size frame = view.getFrameSize();
  view.setDesignResolutionSize(Game::SCREEN_BASE_SIZE.width, Game::SCREEN_BASE_SIZE.height,
                               frame.height / frame.width < kFixedWidthFromRatio
                                   ? engine::ResolutionPolicy::FixedHeight
                                   : engine::ResolutionPolicy::FixedWidth);
}

void AppDelegate::scheduleReminders(int hour, int minute) {
  schedule(kDay3);
  schedule(kDay5);
  // At 21:30 this gives 2640 - 1290 = 1350 minutes, which is 20:00 the next day. The result lies
  // between 1201 and 2640, so the delay is always positive and the reminder never falls on the
  // same day.
  schedule({kDailyId, kDailyTextKey, kDailyReminderAt - (hour * kMinutesPerHour + minute), true});
}

// 8 bits a colour, 24 of depth and 8 of stencil: the defaults are the game's.
engine::GLContextAttributes AppDelegate::glContextAttributes() const { return {}; }

bool AppDelegate::applicationDidFinishLaunching() {
  resumeCount_ = 0;
  engine::Director* director = engine::Director::getInstance();
  if (!director->getOpenGLView()) director->setOpenGLView(engine::GLView::create(kViewName));
  // Must come before Game::getInstance(), whose constructor measures the screen.
  setDesignResolution(*director->getOpenGLView());
  std::future<std::shared_ptr<engine::PictureData>> splashPicture = decodeSplashPicture();

  Game* game = Game::getInstance();
  // Set after the start-up has run, so init() still sees the mode Unknown.
  game->setMode(GameMode::Release);
  director->setDisplayStats(game->isDebugMode());
  director->setAnimationInterval(kFrameInterval);
  // Added before the splash picture is cached and the first scene is made, as both name pictures
  // without the folder.
  engine::FileUtils::getInstance()->addSearchPath(kArtworkFolder);
  // A picture that did not decode there is decoded here again, which logs why.
  if (splashPicture.valid()) engine::TextureCache::getInstance()->addImage(SplashScene::kPicture, splashPicture.get());
  director->runWithScene(firstScene());
  return true;
}

// The splash's full-screen picture takes longer to decode than the game context takes to start: it is decoded
// on another thread meanwhile. Nothing to wait for when no drawing backend wants pixels or another screen opens.
std::future<std::shared_ptr<engine::PictureData>> AppDelegate::decodeSplashPicture() const {
  // An empty future is not valid(), which tells the caller to skip the cache step.
  if (!firstSceneIsSplash() || !engine::TextureCache::getInstance()->wantsPixels()) return {};
  // The folder is spelled out because it is not yet a search path at this point of the launch.
  std::string path =
      engine::FileUtils::getInstance()->fullPathForFilename(std::string(kArtworkFolder) + "/" + SplashScene::kPicture);
  if (path.empty()) return {};
  // The path is captured by copy, since this function returns while the thread may still be
  // reading. The caller's get() waits for the thread to finish.
  return std::async(std::launch::async, [path]() -> std::shared_ptr<engine::PictureData> {
    std::optional<std::string> bytes = engine::FileUtils::readFile(path);
    const char* problem = nullptr;
    return bytes ? engine::decodePictureQuietly(*bytes, problem) : nullptr;
  });
}

engine::RefPtr<engine::Scene> AppDelegate::firstScene() { return SplashScene::scene(); }

void AppDelegate::applicationDidEnterBackground() {
  engine::Director::getInstance()->stopAnimation();
  AudioManager::getInstance()->pauseAll(true);
  AdsManager::getInstance()->pause();
  const std::tm local = engine::Clock::localNow();
  // Uses local time, so that the daily reminder comes at 20:00 by the player's clock.
  scheduleReminders(local.tm_hour, local.tm_min);
}

void AppDelegate::applicationWillEnterForeground() {
  TimeManager::getInstance()->updateTimeFromServer();
  AdsManager* ads = AdsManager::getInstance();
  // A return while an interstitial is paused is not counted as a resume. Otherwise an ad is due at
  // even counts above the threshold.
  if (!ads->isInterstitialPaused()) {
    ++resumeCount_;
    if (resumeCount_ > kResumeInterstitialAbove && resumeCount_ % 2 == 0) ads->showResumeInterstitial(false, false);
  }
  engine::Director::getInstance()->startAnimation();
  AudioManager::getInstance()->resumeAll(false);
  // Start-up checks this only once, so a process that stays alive for days needs the check here
  // too.
  Game::getInstance()->showSocialMediaPromotion();
  NotificationManager::getInstance()->cancelAllNotifications();
  AdsManager::getInstance()->resume();
}
