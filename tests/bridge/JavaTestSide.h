#pragma once

#include <jni.h>

#include <string>

// The Java side of the bridge tests: a real JVM started in this process (once: a JVM cannot be
// started twice) and the controls of the test class com/lorvane/gameengine/CommonFunction. The
// controls use JNI's own string functions, never the bridge's, so they do not share its faults.
class JavaTestSide {
 public:
  // Starts the JVM with the given class path on first use and hands it to the bridge.
  static JavaVM* startJavaVM(const std::string& classPath);
  // The JVM with the compiled test class, its controls reset for a new test.
  static JavaTestSide& get();

  JNIEnv* env() const { return env_; }
  void reset();
  // The calls the Java side received since the last take, "name(arg,arg)" one a line.
  std::string takeCalls();
  void answer(const std::string& method, const std::string& value);
  // The answer given as hexadecimal code points, "3042 1F600".
  void answerCodePoints(const std::string& method, const std::string& codePoints);
  // The last string argument the Java side received, as hexadecimal code points.
  std::string codePointsOfLastText();
  void throwFrom(const std::string& method);
  void hideSingleton(bool hidden);
  // Java calls the registered native of that name ("onAdsVideoReward").
  void fire(const std::string& event);
  // Java calls onCommonCallback with key and value given as hexadecimal code points.
  void fireCommon(const std::string& keyCodePoints, const std::string& valueCodePoints);

 private:
  explicit JavaTestSide(JNIEnv* env);
  // Calls a static control of the test class with string or bool arguments and gives its string
  // result ("" for void); a Java exception fails the test.
  template <typename... Args>
  std::string call(const char* name, const char* signature, const Args&... args);

  JNIEnv* env_;
  jclass class_;
};
