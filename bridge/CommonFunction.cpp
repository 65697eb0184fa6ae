/*
 * Forwards the game's calls to a Java singleton over JNI and hands Java's events back to stored
 * C++ callbacks. Forwarded operations go through ask() or its void form tell(), which fetch the
 * environment and the singleton afresh on each call and settle for a default when either is
 * missing. Events arrive at the notify methods, which run a copy of what the matching setter
 * stored. One process-wide instance serves both directions. setJavaVM() has to come before the
 * callback setters, because a setter attempts its native registration only at the moment it is
 * called.
 */
#include "bridge/CommonFunction.h"

#include <utility>

#include "bridge/CommonFunctionNatives.h"
#include "bridge/JavaMethodCall.h"
#include "bridge/JniEnvironment.h"

namespace {
// Gives a reference to the handle itself, so getInstance() can fill it and setInstance() can
// replace it. As a function-local static it exists from the first call on, whatever the order of
// static initialization.
std::unique_ptr<CommonFunction>& instance() {
  static std::unique_ptr<CommonFunction> bridge;
  return bridge;
}

// The one forwarding path of every operation: the Java singleton's method of that name, whose
// signature follows from the argument and result types; the fallback when anything is missing.
template <typename Result, typename... Args>
Result ask(CommonFunction& self, const char* method, Result fallback, const Args&... args) {
  // A JNIEnv is valid only on its own thread, so it is fetched for each call and not stored.
  JNIEnv* env = bridge::currentJniEnv();
  if (!env) return fallback;
  // Owns the new local reference from getJavaInstance(). On a thread that stays in native code
  // local references are not freed by themselves, so one kept per call would fill the table.
  bridge::LocalRef<jobject> singleton(env, self.getJavaInstance());
  if (!singleton) return fallback;
  // The fallback also fixes Result, and with it the return type looked up: false with one string
  // argument asks for (Ljava/lang/String;)Z.
  return bridge::callJavaMethod(env, singleton.get(), method, fallback, args...);
}

// ask() needs a value to deduce Result from, which void cannot give; NoResult fills that place.
template <typename... Args>
void tell(CommonFunction& self, const char* method, const Args&... args) {
  ask(self, method, bridge::NoResult{}, args...);
}

// Copied before the call: a callback may replace the callbacks (and so itself) while it runs.
void run(CommonFunction::AdCallback callback) {
  // Calling an empty std::function throws std::bad_function_call, so an event nobody listens to is
  // dropped here.
  if (callback) callback();
}
}  // namespace

// Uses new because the protected constructor is out of reach for std::make_unique. The pointer
// stays owned by the handle and is good until the next setInstance().
CommonFunction* CommonFunction::getInstance() {
  if (!instance()) instance().reset(new CommonFunction());
  return instance().get();
}

// Destroys the former bridge together with its callbacks, so earlier pointers from getInstance()
// dangle and callbacks must be set again on the replacement. Natives already registered need no
// change, as they look the instance up on each event.
void CommonFunction::setInstance(std::unique_ptr<CommonFunction> replacement) { instance() = std::move(replacement); }

void CommonFunction::setJavaVM(JavaVM* vm) {
  // The VM goes first: keepClass() receives just a name and needs the VM to reach Java. Looking
  // the class up early matters because FindClass on a thread created in native code uses the
  // system class loader, which does not see the app's classes.
  bridge::setJavaVM(vm);
  bridge::keepClass(kJavaClass);
}

std::string CommonFunction::getPackageName() { return ask(*this, "getPackageName", std::string()); }
std::string CommonFunction::getPackageVersion() { return ask(*this, "getPackageVersion", std::string()); }
std::string CommonFunction::getOSVersion() { return ask(*this, "getOSVersion", std::string()); }
std::string CommonFunction::getModelName() { return ask(*this, "getModelName", std::string()); }
std::string CommonFunction::getIDFA() { return ""; }

// The comparison is exact and case-sensitive: "JP" gives 0 and "CN" 1, while "jp" falls through to
// 2, as does the empty fallback when Java cannot be reached.
int CommonFunction::getRegion() {
  const std::string region = ask(*this, "getRegion", std::string());
  if (region == "JP") return kRegionJapan;
  if (region == "CN") return kRegionChina;
  return kRegionOther;
}

// The fallback is typed on purpose: a plain 0 would deduce int and look for getCurrentTime()I,
// which does not match the Java method returning J.
int64_t CommonFunction::getCurrentTime() { return ask(*this, "getCurrentTime", int64_t{0}); }
bool CommonFunction::isAppInstalled(const std::string& package) { return ask(*this, "isAppInstalled", false, package); }
bool CommonFunction::isTablet() { return ask(*this, "isTablet", false); }

void CommonFunction::initLoadingIndicator() { tell(*this, "initLoadingIndicator"); }
void CommonFunction::showLoadingIndicator(const std::string& text) { tell(*this, "showLoadingIndicator", text); }
void CommonFunction::hideLoadingIndicator() { tell(*this, "hideLoadingIndicator"); }

bool CommonFunction::isGoogleApiAvailable() { return ask(*this, "isGoogleApiAvailable", false); }
bool CommonFunction::isChinaRelease() { return ask(*this, "isChinaRelease", false); }

// An empty callback is accepted: the native stays registered and notifyCommon() drops its events.
void CommonFunction::setCommonCallback(CommonCallback callback) {
  // Stored before registering, so an event that comes as soon as the native is bound already finds
  // its callback.
  commonCallback_ = std::move(callback);
  bridge::registerCommonNative();
}

// Falls back to true, unlike the other yes/no queries except registerNotifications(): with no
// answer from Java the caller goes on as if permission were there.
bool CommonFunction::checkNotificationsPermission() { return ask(*this, "checkNotificationsPermission", true); }
void CommonFunction::grantNotificationsPermission() {}
bool CommonFunction::registerNotifications() { return ask(*this, "registerNotifications", true); }
void CommonFunction::unregisterNotifications() { tell(*this, "unregisterNotifications"); }
// The delay's minutes and seconds travel as separate ints, with no conversion here. Parameter
// types and order make up the JNI descriptor, so changing either needs the same change in Java, or
// the lookup fails and nothing is scheduled.
void CommonFunction::scheduleNotification(const std::string& message, const std::string& id, int delayMinutes,
                                          int second, bool repeat, int intervalMinutes) {
  tell(*this, "scheduleNotification", message, id, delayMinutes, second, repeat, intervalMinutes);
}
// False means either not scheduled or no answer from Java; the two cannot be told apart.
bool CommonFunction::isNotificationScheduled(const std::string& id) {
  return ask(*this, "isNotificationScheduled", false, id);
}
std::string CommonFunction::getScheduledNotifications() {
  return ask(*this, "getScheduledNotifications", std::string());
}
void CommonFunction::cancelNotification(const std::string& id) { tell(*this, "cancelNotification", id); }
void CommonFunction::cancelAllNotifications() { tell(*this, "cancelAllNotifications"); }

void CommonFunction::initGameShare() { tell(*this, "initGameShare"); }
// Four strings give the same descriptor in any order, so neither the compiler nor the method
// lookup notices a swap; the order must be kept in step with Java by hand.
void CommonFunction::setGameShareInfo(const std::string& title, const std::string& text, const std::string& link,
                                      const std::string& picture) {
  tell(*this, "setGameShareInfo", title, text, link, picture);
}
void CommonFunction::showGameShare() { tell(*this, "showGameShare"); }
void CommonFunction::showGameShareMail(const std::string& address) { tell(*this, "showGameShareMail", address); }
void CommonFunction::showGameShareTwitter() { tell(*this, "showGameShareTwitter"); }
void CommonFunction::showGameShareFacebook() { tell(*this, "showGameShareFacebook"); }
void CommonFunction::showGameShareLine() { tell(*this, "showGameShareLine"); }
void CommonFunction::showGameShareInstagram() { tell(*this, "showGameShareInstagram"); }
void CommonFunction::showGameShareWeibo() { tell(*this, "showGameShareWeibo"); }

void CommonFunction::pauseAdsLoading() { tell(*this, "pauseAdsLoading"); }
void CommonFunction::resumeAdsLoading() { tell(*this, "resumeAdsLoading"); }

void CommonFunction::initAmazon(const std::string& key, bool flag) { tell(*this, "initAmazon", key, flag); }
void CommonFunction::showAmazon() { tell(*this, "showAmazon"); }
void CommonFunction::hideAmazon() { tell(*this, "hideAmazon"); }
void CommonFunction::showAmazonDialog() { tell(*this, "showAmazonDialog"); }

void CommonFunction::showDialogAds(const std::string& title, const std::string& message, const std::string& firstButton,
                                   const std::string& secondButton, const std::string& address) {
  tell(*this, "showDialogAds", title, message, firstButton, secondButton, address);
}

void CommonFunction::initAdmob(const std::string& appId) { tell(*this, "initAdmob", appId); }
// Later show and hide calls pass nothing but the index, so it must be the one given here.
// Position, screen size and GL size go over unscaled; the eight floats make the descriptor
// (ILjava/lang/String;FFFFFFFFZ)V.
void CommonFunction::createAdmobBanner(int index, const std::string& unitId, float x, float y, float width,
                                       float height, float screenWidth, float screenHeight, float glWidth,
                                       float glHeight, bool flag) {
  tell(*this, "createAdmobBanner", index, unitId, x, y, width, height, screenWidth, screenHeight, glWidth, glHeight,
       flag);
}
void CommonFunction::showAdmobBanner(int index) { tell(*this, "showAdmobBanner", index); }
void CommonFunction::hideAdmobBanner(int index) { tell(*this, "hideAdmobBanner", index); }
void CommonFunction::createAdmobInterstitial(int index, const std::string& unitId, bool flag) {
  tell(*this, "createAdmobInterstitial", index, unitId, flag);
}
void CommonFunction::showAdmobInterstitial(int index) { tell(*this, "showAdmobInterstitial", index); }
void CommonFunction::createAdmobVideo(const std::string& unitId) { tell(*this, "createAdmobVideo", unitId); }
// Also false when Java cannot be reached, so a caller that asks before showing simply shows
// nothing.
bool CommonFunction::isAdmobVideoReady() { return ask(*this, "isAdmobVideoReady", false); }
void CommonFunction::showAdmobVideo() { tell(*this, "showAdmobVideo"); }
void CommonFunction::createAdmobNative() {}
void CommonFunction::setAdsAdmobNativeCallback(NativeAdCallback callback) { nativeAdCallback_ = std::move(callback); }

void CommonFunction::initAdGeneration() { tell(*this, "initAdGeneration"); }
void CommonFunction::createAdGenerationBanner(int index, const std::string& spotId, float x, float y, float width,
                                              float height, float screenWidth, float screenHeight, float glWidth,
                                              float glHeight, bool flag) {
  tell(*this, "createAdGenerationBanner", index, spotId, x, y, width, height, screenWidth, screenHeight, glWidth,
       glHeight, flag);
}
void CommonFunction::showAdGenerationBanner(int index) { tell(*this, "showAdGenerationBanner", index); }
void CommonFunction::hideAdGenerationBanner(int index) { tell(*this, "hideAdGenerationBanner", index); }

void CommonFunction::initYomob(const std::string& id) { tell(*this, "initYomob", id); }
void CommonFunction::createYomobVideo(const std::string& id) { tell(*this, "createYomobVideo", id); }
bool CommonFunction::isYomobVideoReady() { return ask(*this, "isYomobVideoReady", false); }
void CommonFunction::showYomobVideo() { tell(*this, "showYomobVideo"); }
void CommonFunction::showYomobTestView() { tell(*this, "showYomobTestView"); }

void CommonFunction::initAID(const std::string& package) { tell(*this, "initAID", package); }
void CommonFunction::startAIDLoading() { tell(*this, "startAIDLoading"); }
void CommonFunction::stopAIDLoading() { tell(*this, "stopAIDLoading"); }
void CommonFunction::showAIDDialog() { tell(*this, "showAIDDialog"); }

void CommonFunction::initNend() { tell(*this, "initNend"); }
void CommonFunction::createNendInterstitial(const std::string& key, const std::string& spotId, bool flag) {
  tell(*this, "createNendInterstitial", key, spotId, flag);
}
void CommonFunction::showNendInterstitial() { tell(*this, "showNendInterstitial"); }
void CommonFunction::createNendFullBoard(const std::string& key, const std::string& spotId, bool flag) {
  tell(*this, "createNendFullBoard", key, spotId, flag);
}
// Names its board by spot id, whereas showNendInterstitial() takes no argument.
void CommonFunction::showNendFullBoard(const std::string& spotId) { tell(*this, "showNendFullBoard", spotId); }

void CommonFunction::initImobile(const std::string& publisherId, const std::string& mediaId) {
  tell(*this, "initImobile", publisherId, mediaId);
}
void CommonFunction::createImobile(const std::string& spotId, bool flag) { tell(*this, "createImobile", spotId, flag); }
void CommonFunction::showImobile(const std::string& spotId) { tell(*this, "showImobile", spotId); }

void CommonFunction::setAdsInterstitialCallback(AdCallback ready, AdCallback started, AdCallback reward,
                                                AdCallback closed, AdCallback failed) {
  // The order must follow AdEvent, whose values index this array: Ready 0, Started 1, Reward 2,
  // Closed 3, Failed 4. All five are replaced together, and before the natives are registered.
  interstitialCallbacks_ = {std::move(ready), std::move(started), std::move(reward), std::move(closed),
                            std::move(failed)};
  bridge::registerInterstitialNatives();
}

// Keeps its own array in the same AdEvent order, so a closing video does not run the
// interstitial's closed callback. The events carry no arguments, so a callback cannot tell from
// them which ad network sent one.
void CommonFunction::setAdsVideoCallback(AdCallback ready, AdCallback started, AdCallback reward, AdCallback closed,
                                         AdCallback failed) {
  videoCallbacks_ = {std::move(ready), std::move(started), std::move(reward), std::move(closed), std::move(failed)};
  bridge::registerVideoNatives();
}

void CommonFunction::initAdfurikunVideo() { tell(*this, "initAdfurikunVideo"); }
void CommonFunction::createAdfurikunVideo(const std::string& appId) { tell(*this, "createAdfurikunVideo", appId); }
bool CommonFunction::isAdfurikunVideoReady() { return ask(*this, "isAdfurikunVideoReady", false); }
void CommonFunction::showAdfurikunVideo() { tell(*this, "showAdfurikunVideo"); }
// No index here: show and hide take no argument either.
void CommonFunction::createAdfurikunNativeVideo(const std::string& appId, float x, float y, float width, float height,
                                                float screenWidth, float screenHeight, float glWidth, float glHeight) {
  tell(*this, "createAdfurikunNativeVideo", appId, x, y, width, height, screenWidth, screenHeight, glWidth, glHeight);
}
void CommonFunction::showAdfurikunNativeVideo() { tell(*this, "showAdfurikunNativeVideo"); }
void CommonFunction::hideAdfurikunNativeVideo() { tell(*this, "hideAdfurikunNativeVideo"); }

// Resolves class, method and object on every call and caches none of them in this class. A null
// result at any step makes ask() return its fallback.
jobject CommonFunction::getJavaInstance() {
  JNIEnv* env = bridge::currentJniEnv();
  if (!env) return nullptr;
  bridge::LocalRef<jclass> type(env, bridge::findClass(env, kJavaClass));
  if (!type) return nullptr;
  // The descriptor repeats the class name held in kJavaClass; renaming the Java class means
  // changing both.
  jmethodID getSingleton =
      env->GetStaticMethodID(type.get(), "getInstance", "()Lcom/lorvane/gameengine/CommonFunction;");
  // A failed lookup leaves a Java exception pending, and most JNI calls are not allowed until it
  // is cleared. The clearing stands first in the condition so that it runs even when the id is
  // null.
  if (bridge::clearJavaException(env, "getInstance lookup") || !getSingleton) return nullptr;
  jobject singleton = env->CallStaticObjectMethod(type.get(), getSingleton);
  // getInstance() may itself throw, and its result must not be used then.
  if (bridge::clearJavaException(env, "getInstance")) return nullptr;
  return singleton;
}

// Runs the callback synchronously on the calling thread. From the Java native, key and value are
// temporaries that end with the call, so a callback that needs them later must copy them.
void CommonFunction::notifyCommon(const std::string& key, const std::string& value) {
  // Copied for the same reason as run().
  CommonCallback callback = commonCallback_;
  if (callback) callback(key, value);
}

// The event's value is the array index, so Reward (2) runs the third callback given to
// setAdsInterstitialCallback().
void CommonFunction::notifyInterstitial(AdEvent event) { run(interstitialCallbacks_[static_cast<size_t>(event)]); }

void CommonFunction::notifyVideo(AdEvent event) { run(videoCallbacks_[static_cast<size_t>(event)]); }
