#pragma once

#include <jni.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// The game's single door to the app's Java side (class com/lorvane/gameengine/CommonFunction): device
// facts, notifications, sharing, the loading indicator, the native dialog and the ad networks. Each
// operation forwards over JNI to the Java method of the same name on the Java singleton; without a
// Java VM, class, singleton or method it does nothing and gives its default ("", false, 0; true for
// checkNotificationsPermission and registerNotifications). Every operation is virtual so a desktop
// device side can answer instead of Java.
//
// The Java side's contract: each method is a public instance method of the singleton that the static
// getInstance()Lcom/lorvane/gameengine/CommonFunction; gives, with the JNI descriptor the C++ types map to
// (std::string Ljava/lang/String;, bool Z, int I, int64_t J, float F; a void operation returns V), so
// getPackageName()Ljava/lang/String;, isAppInstalled(Ljava/lang/String;)Z, scheduleNotification(Ljava/lang/
// String;Ljava/lang/String;IIZI)V. Calls come from the game's thread (SDL's on a phone); a thread the VM does
// not know reaches no Java and gets the defaults. The class's natives (onCommonCallback and the ad events)
// are registered on it when their callbacks are set; a native the class does not declare fails the
// registration, and its Java error is logged.
class CommonFunction {
 public:
  using CommonCallback = std::function<void(const std::string& key, const std::string& value)>;
  using AdCallback = std::function<void()>;
  using NativeAdCallback = std::function<void(const std::string&, const std::string&, const std::string&,
                                              const std::string&, const std::string&)>;

  // The positions of the five interstitial and the five video callbacks.
  enum class AdEvent { Ready, Started, Reward, Closed, Failed };

  static constexpr const char* kJavaClass = "com/lorvane/gameengine/CommonFunction";
  static constexpr int kRegionJapan = 0;
  static constexpr int kRegionChina = 1;
  static constexpr int kRegionOther = 2;

  // The bridge of this process, created on first use.
  static CommonFunction* getInstance();
  // Replaces the bridge (the desktop installs its device side; tests install fakes). An empty handle
  // makes the next getInstance() create the plain JNI bridge again.
  static void setInstance(std::unique_ptr<CommonFunction> instance);
  // Handed in by the platform's entry point (JNI_OnLoad); without it every operation gives its default.
  static void setJavaVM(JavaVM* vm);

  virtual ~CommonFunction() = default;
  CommonFunction(const CommonFunction&) = delete;
  CommonFunction& operator=(const CommonFunction&) = delete;

  virtual std::string getPackageName();
  virtual std::string getPackageVersion();
  virtual std::string getOSVersion();
  virtual std::string getModelName();
  // Always "": the game never reads an advertising id.
  virtual std::string getIDFA();
  // getRegion()Ljava/lang/String;, the device's country as two letters: kRegionJapan for "JP", kRegionChina
  // for "CN", else kRegionOther (null or "" too).
  virtual int getRegion();
  // getCurrentTime()J: the wall clock in whole seconds since 1970 UTC (not milliseconds: the lives timer
  // counts seconds), 64-bit on every processor.
  virtual int64_t getCurrentTime();
  virtual bool isAppInstalled(const std::string& package);
  virtual bool isTablet();

  virtual void initLoadingIndicator();
  virtual void showLoadingIndicator(const std::string& text);
  virtual void hideLoadingIndicator();

  virtual bool isGoogleApiAvailable();
  virtual bool isChinaRelease();

  // Stores the callback and registers "onCommonCallback" on the Java class.
  virtual void setCommonCallback(CommonCallback callback);

  virtual bool checkNotificationsPermission();
  // Does nothing: the Java side needs no permission request on this platform.
  virtual void grantNotificationsPermission();
  virtual bool registerNotifications();
  virtual void unregisterNotifications();
  virtual void scheduleNotification(const std::string& message, const std::string& id, int delayMinutes, int second,
                                    bool repeat, int intervalMinutes);
  virtual bool isNotificationScheduled(const std::string& id);
  virtual std::string getScheduledNotifications();
  virtual void cancelNotification(const std::string& id);
  virtual void cancelAllNotifications();

  virtual void initGameShare();
  virtual void setGameShareInfo(const std::string& title, const std::string& text, const std::string& link,
                                const std::string& picture);
  virtual void showGameShare();
  virtual void showGameShareMail(const std::string& address);
  virtual void showGameShareTwitter();
  virtual void showGameShareFacebook();
  virtual void showGameShareLine();
  virtual void showGameShareInstagram();
  virtual void showGameShareWeibo();

  virtual void pauseAdsLoading();
  virtual void resumeAdsLoading();

  virtual void initAmazon(const std::string& key, bool flag);
  virtual void showAmazon();
  virtual void hideAmazon();
  virtual void showAmazonDialog();

  virtual void showDialogAds(const std::string& title, const std::string& message, const std::string& firstButton,
                             const std::string& secondButton, const std::string& address);

  virtual void initAdmob(const std::string& appId);
  virtual void createAdmobBanner(int index, const std::string& unitId, float x, float y, float width, float height,
                                 float screenWidth, float screenHeight, float glWidth, float glHeight, bool flag);
  virtual void showAdmobBanner(int index);
  virtual void hideAdmobBanner(int index);
  virtual void createAdmobInterstitial(int index, const std::string& unitId, bool flag);
  virtual void showAdmobInterstitial(int index);
  virtual void createAdmobVideo(const std::string& unitId);
  virtual bool isAdmobVideoReady();
  virtual void showAdmobVideo();
  // Does nothing: native ads are not used.
  virtual void createAdmobNative();
  // Only stored; nothing calls it.
  virtual void setAdsAdmobNativeCallback(NativeAdCallback callback);

  virtual void initAdGeneration();
  virtual void createAdGenerationBanner(int index, const std::string& spotId, float x, float y, float width,
                                        float height, float screenWidth, float screenHeight, float glWidth,
                                        float glHeight, bool flag);
  virtual void showAdGenerationBanner(int index);
  virtual void hideAdGenerationBanner(int index);

  virtual void initYomob(const std::string& id);
  virtual void createYomobVideo(const std::string& id);
  virtual bool isYomobVideoReady();
  virtual void showYomobVideo();
  virtual void showYomobTestView();

  virtual void initAID(const std::string& package);
  virtual void startAIDLoading();
  virtual void stopAIDLoading();
  virtual void showAIDDialog();

  virtual void initNend();
  virtual void createNendInterstitial(const std::string& key, const std::string& spotId, bool flag);
  virtual void showNendInterstitial();
  virtual void createNendFullBoard(const std::string& key, const std::string& spotId, bool flag);
  virtual void showNendFullBoard(const std::string& spotId);

  virtual void initImobile(const std::string& publisherId, const std::string& mediaId);
  virtual void createImobile(const std::string& spotId, bool flag);
  virtual void showImobile(const std::string& spotId);

  // Store the five callbacks (an empty one is cleared) and register the five matching natives.
  virtual void setAdsInterstitialCallback(AdCallback ready, AdCallback started, AdCallback reward, AdCallback closed,
                                          AdCallback failed);
  virtual void setAdsVideoCallback(AdCallback ready, AdCallback started, AdCallback reward, AdCallback closed,
                                   AdCallback failed);

  virtual void initAdfurikunVideo();
  virtual void createAdfurikunVideo(const std::string& appId);
  virtual bool isAdfurikunVideoReady();
  virtual void showAdfurikunVideo();
  virtual void createAdfurikunNativeVideo(const std::string& appId, float x, float y, float width, float height,
                                          float screenWidth, float screenHeight, float glWidth, float glHeight);
  virtual void showAdfurikunNativeVideo();
  virtual void hideAdfurikunNativeVideo();

  // A new local reference to the Java singleton (the caller deletes it), or null.
  virtual jobject getJavaInstance();

  // Run the stored callback, if any. The Java side's natives end here; a desktop device side calls
  // them directly.
  void notifyCommon(const std::string& key, const std::string& value);
  void notifyInterstitial(AdEvent event);
  void notifyVideo(AdEvent event);

 protected:
  CommonFunction() = default;

 private:
  CommonCallback commonCallback_;
  NativeAdCallback nativeAdCallback_;
  std::array<AdCallback, 5> interstitialCallbacks_;
  std::array<AdCallback, 5> videoCallbacks_;
};
