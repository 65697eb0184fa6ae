/*
 * Binds C++ functions to the Java class's native methods and routes each event to the current
 * CommonFunction. The register functions build a table of names, signatures and pointers and pass
 * it to registerNatives(). The natives keep no state and look the instance up per event, so events
 * follow a replaced bridge without registering again.
 */
#include "bridge/CommonFunctionNatives.h"

#include <array>

#include "bridge/CommonFunction.h"
#include "bridge/JavaString.h"
#include "bridge/JniEnvironment.h"

namespace bridge {

namespace {
using AdEvent = CommonFunction::AdEvent;

// Registered natives may be static or instance methods on the Java side: the second argument is
// then the class or the object, and neither is used.
void JNICALL onCommonCallback(JNIEnv* env, jobject, jstring key, jstring value) {
  // Both strings are converted before the handover, so callbacks deal with std::string and no JNI
  // references.
  CommonFunction::getInstance()->notifyCommon(fromJavaString(env, key), fromJavaString(env, value));
}

// Java passes no argument that tells the events apart, so the event is a template argument and
// each one gets a function address of its own.
template <AdEvent event>
void JNICALL onAdsInterstitial(JNIEnv*, jobject) {
  CommonFunction::getInstance()->notifyInterstitial(event);
}

template <AdEvent event>
void JNICALL onAdsVideo(JNIEnv*, jobject) {
  CommonFunction::getInstance()->notifyVideo(event);
}

// The cast drops the function's type, so the compiler cannot check it against the signature; they
// must be matched by hand.
template <typename Function>
JNINativeMethod native(const char* name, const char* signature, Function function) {
  // JNINativeMethod's fields are not const-qualified, but RegisterNatives only reads them.
  return {const_cast<char*>(name), const_cast<char*>(signature), reinterpret_cast<void*>(function)};
}

template <size_t count>
void registerNatives(const std::array<JNINativeMethod, count>& methods) {
  JNIEnv* env = currentJniEnv();
  if (!env) return;
  LocalRef<jclass> type(env, findClass(env, CommonFunction::kJavaClass));
  if (!type) return;
  env->RegisterNatives(type.get(), methods.data(), static_cast<jint>(methods.size()));
  // A name the class does not declare leaves NoSuchMethodError pending, which would disturb the
  // caller's next JNI call.
  clearJavaException(env, "RegisterNatives");
}
}  // namespace

void registerCommonNative() {
  registerNatives(std::array<JNINativeMethod, 1>{
      native("onCommonCallback", "(Ljava/lang/String;Ljava/lang/String;)V", &onCommonCallback)});
}

// Each name must be paired with its own AdEvent: all five share the signature ()V, so a mix-up
// would register without error and run the wrong callback.
void registerInterstitialNatives() {
  registerNatives(std::array<JNINativeMethod, 5>{
      native("onAdsInterstitialReady", "()V", &onAdsInterstitial<AdEvent::Ready>),
      native("onAdsInterstitialStarted", "()V", &onAdsInterstitial<AdEvent::Started>),
      native("onAdsInterstitialReward", "()V", &onAdsInterstitial<AdEvent::Reward>),
      native("onAdsInterstitialClosed", "()V", &onAdsInterstitial<AdEvent::Closed>),
      native("onAdsInterstitialFailed", "()V", &onAdsInterstitial<AdEvent::Failed>),
  });
}

void registerVideoNatives() {
  registerNatives(std::array<JNINativeMethod, 5>{
      native("onAdsVideoReady", "()V", &onAdsVideo<AdEvent::Ready>),
      native("onAdsVideoStarted", "()V", &onAdsVideo<AdEvent::Started>),
      native("onAdsVideoReward", "()V", &onAdsVideo<AdEvent::Reward>),
      native("onAdsVideoClosed", "()V", &onAdsVideo<AdEvent::Closed>),
      native("onAdsVideoFailed", "()V", &onAdsVideo<AdEvent::Failed>),
  });
}

}  // namespace bridge
