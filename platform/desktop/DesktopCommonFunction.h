#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bridge/CommonFunction.h"
#include "engine/base/RefPtr.h"
#include "platform/desktop/DelayedCalls.h"
#include "platform/desktop/DeviceOverlay.h"
#include "platform/desktop/LinkOpener.h"
#include "platform/desktop/NotificationSchedule.h"
#include "platform/desktop/RecordFile.h"
#include "platform/desktop/ShareLog.h"

// The desktop's stand-in for the app's Java side: it answers the device bridge's calls as a phone would,
// keeping what a phone would keep in the data folder so it can be read afterwards:
//   notifications    "notifications.json", the schedule (see NotificationSchedule)
//   shares           "shares.jsonl" and a copy of each picture in "shares/" (see ShareLog)
//   links            "links.log"; the browser only with --open-links (see LinkOpener)
//   ad calls         "ads.log", one call a line with its arguments
// The loading indicator, the native dialog and the ad networks' views show on screen through its DeviceOverlay
// (DesktopAdCalls.cpp says how the networks are played). Like the Java side, it reports through the registered
// callbacks (a finished share, the ads' events) on a later frame, never inside the call.
class DesktopCommonFunction : public CommonFunction {
 public:
  static constexpr const char* kPackageName = "com.lorvane.mirelo4";
  static constexpr const char* kPackageVersion = "1.0.0";
  static constexpr const char* kNotificationFile = "notifications.json";
  static constexpr const char* kAdRecordFile = "ads.log";
  // A rewarded video is ready this long after it was created or after the last one closed, and counts down
  // this long to its reward.
  static constexpr float kVideoLoadSeconds = 2.0f;
  static constexpr float kVideoSeconds = 5.0f;
  // The setting that makes the first rewarded video of the run fail ("true"), to try the failure path by hand.
  static constexpr const char* kFailNextVideoSetting = "desktop_fail_next_video";

  DesktopCommonFunction(const std::string& dataFolder, bool openLinks, LinkOpener::Launcher launcher);
  ~DesktopCommonFunction() override;

  DeviceOverlay* overlay() const { return overlay_.get(); }
  // The engine's open-URL lands here on the desktop; true when the link went to the browser. The phone card
  // says where the phone would have gone.
  bool openLink(const std::string& url);

  std::string getPackageName() override { return kPackageName; }
  std::string getPackageVersion() override { return kPackageVersion; }
  std::string getOSVersion() override;
  // "Desktop" and the machine's architecture: the host name is the user's, and the check-in sends this.
  std::string getModelName() override;
  // From the app's language: a desktop has no SIM or store country to ask.
  int getRegion() override;
  int64_t getCurrentTime() override;
  // No sibling app is ever installed on a desktop.
  bool isAppInstalled(const std::string&) override { return false; }
  bool isTablet() override { return false; }

  void initLoadingIndicator() override {}
  void showLoadingIndicator(const std::string& text) override { overlay_->showLoadingIndicator(text); }
  void hideLoadingIndicator() override { overlay_->hideLoadingIndicator(); }

  bool isGoogleApiAvailable() override { return false; }
  bool isChinaRelease() override { return false; }

  bool checkNotificationsPermission() override { return true; }
  bool registerNotifications() override { return true; }
  // A desktop has no notification registration to undo.
  void unregisterNotifications() override {}
  void scheduleNotification(const std::string& message, const std::string& id, int delayMinutes, int second,
                            bool repeat, int intervalMinutes) override;
  bool isNotificationScheduled(const std::string& id) override { return notifications_.contains(id); }
  // The schedule as JSON, the same text as the file.
  std::string getScheduledNotifications() override { return notifications_.toJson(); }
  void cancelNotification(const std::string& id) override { notifications_.cancel(id); }
  void cancelAllNotifications() override { notifications_.cancelAll(); }

  void initGameShare() override {}
  void setGameShareInfo(const std::string& title, const std::string& text, const std::string& link,
                        const std::string& picture) override;
  void showGameShare() override { share("share"); }
  void showGameShareMail(const std::string& address) override { share("mail " + address); }
  void showGameShareTwitter() override { share("twitter"); }
  void showGameShareFacebook() override { share("facebook"); }
  void showGameShareLine() override { share("line"); }
  void showGameShareInstagram() override { share("instagram"); }
  void showGameShareWeibo() override { share("weibo"); }

  // The first button dismisses the dialog; the second opens the address as a link.
  void showDialogAds(const std::string& title, const std::string& message, const std::string& firstButton,
                     const std::string& secondButton, const std::string& address) override;

  // The ad operations write their call to "ads.log" and play the network on screen (DesktopAdCalls.cpp).
  void pauseAdsLoading() override;
  void resumeAdsLoading() override;
  void initAmazon(const std::string& key, bool flag) override;
  void showAmazon() override;
  void hideAmazon() override;
  void showAmazonDialog() override;
  void initAdmob(const std::string& appId) override;
  void createAdmobBanner(int index, const std::string& unitId, float x, float y, float width, float height,
                         float screenWidth, float screenHeight, float glWidth, float glHeight, bool flag) override;
  void showAdmobBanner(int index) override;
  void hideAdmobBanner(int index) override;
  void createAdmobInterstitial(int index, const std::string& unitId, bool flag) override;
  void showAdmobInterstitial(int index) override;
  void createAdmobVideo(const std::string& unitId) override;
  bool isAdmobVideoReady() override;
  void showAdmobVideo() override;
  void initAdGeneration() override;
  void createAdGenerationBanner(int index, const std::string& spotId, float x, float y, float width, float height,
                                float screenWidth, float screenHeight, float glWidth, float glHeight,
                                bool flag) override;
  void showAdGenerationBanner(int index) override;
  void hideAdGenerationBanner(int index) override;
  void initYomob(const std::string& id) override;
  void createYomobVideo(const std::string& id) override;
  bool isYomobVideoReady() override;
  void showYomobVideo() override;
  void showYomobTestView() override;
  void initAID(const std::string& package) override;
  void startAIDLoading() override;
  void stopAIDLoading() override;
  void showAIDDialog() override;
  void initNend() override;
  void createNendInterstitial(const std::string& key, const std::string& spotId, bool flag) override;
  void showNendInterstitial() override;
  void createNendFullBoard(const std::string& key, const std::string& spotId, bool flag) override;
  void showNendFullBoard(const std::string& spotId) override;
  void initImobile(const std::string& publisherId, const std::string& mediaId) override;
  void createImobile(const std::string& spotId, bool flag) override;
  void showImobile(const std::string& spotId) override;
  void initAdfurikunVideo() override;
  void createAdfurikunVideo(const std::string& appId) override;
  bool isAdfurikunVideoReady() override;
  void showAdfurikunVideo() override;
  void createAdfurikunNativeVideo(const std::string& appId, float x, float y, float width, float height,
                                  float screenWidth, float screenHeight, float glWidth, float glHeight) override;
  void showAdfurikunNativeVideo() override;
  void hideAdfurikunNativeVideo() override;

 private:
  // A rewarded video network: ready, or loading since its last load (ready never before its creation).
  struct VideoNetwork {
    // Counts the loads: a load started again before the last one was ready restarts the wait.
    int loads = 0;
    bool ready = false;
  };

  void share(const std::string& channel);
  // Writes "name(arguments)" to the ad record.
  void recordAdCall(const std::string& name, const std::vector<std::string>& arguments = {});
  void placeBanner(const std::string& key, const std::string& caption, float x, float y, float width, float height);
  void showInterstitialCard(const std::string& network);
  void loadVideo(const std::string& network);
  bool isVideoReady(const std::string& network) const;
  void showVideoCard(const std::string& network);
  void onFrame(float dt);
  // Shows each distinct problem of the store (progress not read, progress not being saved) once a run, the
  // first frame it has it; problems that come together share one notice.
  void noticeStoreProblems();

  engine::RefPtr<DeviceOverlay> overlay_;
  NotificationSchedule notifications_;
  ShareLog shares_;
  LinkOpener links_;
  RecordFile ads_;
  ShareInfo shareInfo_;
  std::map<std::string, VideoNetwork> videos_;
  bool failNextVideo_;
  std::set<std::string> noticedProblems_;
  // Reports waiting for a later frame, as the Java side's arrive after the call returns.
  DelayedCalls reports_;
  int frameHook_;
};
