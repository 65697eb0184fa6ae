#pragma once

#include <jni.h>

#include <array>
#include <cstdint>
#include <string>

#include "bridge/JavaString.h"
#include "bridge/JniEnvironment.h"

namespace bridge {

// The result type of a Java method returning void.
struct NoResult {};

// One argument of a Java call as a jvalue; a string argument owns its temporary Java string.
class JavaArgument {
 public:
  JavaArgument(JNIEnv* env, const std::string& text) : text_(env, newJavaString(env, text)) { value_.l = text_.get(); }
  JavaArgument(JNIEnv*, int number) { value_.i = number; }
  JavaArgument(JNIEnv*, float number) { value_.f = number; }
  JavaArgument(JNIEnv*, bool flag) { value_.z = flag ? JNI_TRUE : JNI_FALSE; }
  // A string literal would otherwise convert to bool.
  JavaArgument(JNIEnv*, const char*) = delete;

  jvalue value() const { return value_; }

 private:
  LocalRef<jstring> text_;
  jvalue value_{};
};

// The JNI type code of each C++ type the bridge passes or receives.
template <typename T>
struct JavaType;
template <>
struct JavaType<std::string> {
  static constexpr const char* code = "Ljava/lang/String;";
};
template <>
struct JavaType<int> {
  static constexpr const char* code = "I";
};
template <>
struct JavaType<float> {
  static constexpr const char* code = "F";
};
template <>
struct JavaType<bool> {
  static constexpr const char* code = "Z";
};
template <>
struct JavaType<int64_t> {
  static constexpr const char* code = "J";
};
template <>
struct JavaType<NoResult> {
  static constexpr const char* code = "V";
};

// How each result type is called for and read. The raw value is read only once no exception is pending.
template <typename T>
struct JavaResult;
template <>
struct JavaResult<NoResult> {
  static NoResult call(JNIEnv* env, jobject object, jmethodID method, const jvalue* values) {
    env->CallVoidMethodA(object, method, values);
    return {};
  }
  static NoResult read(JNIEnv*, NoResult raw) { return raw; }
};
template <>
struct JavaResult<bool> {
  static jboolean call(JNIEnv* env, jobject object, jmethodID method, const jvalue* values) {
    return env->CallBooleanMethodA(object, method, values);
  }
  static bool read(JNIEnv*, jboolean raw) { return raw != JNI_FALSE; }
};
template <>
struct JavaResult<int64_t> {
  static jlong call(JNIEnv* env, jobject object, jmethodID method, const jvalue* values) {
    return env->CallLongMethodA(object, method, values);
  }
  static int64_t read(JNIEnv*, jlong raw) { return raw; }
};
template <>
struct JavaResult<std::string> {
  static LocalRef<jstring> call(JNIEnv* env, jobject object, jmethodID method, const jvalue* values) {
    return LocalRef<jstring>(env, static_cast<jstring>(env->CallObjectMethodA(object, method, values)));
  }
  static std::string read(JNIEnv* env, const LocalRef<jstring>& raw) { return fromJavaString(env, raw.get()); }
};

// The method descriptor of a Java method taking Args and returning Result: "(ILjava/lang/String;Z)V".
template <typename Result, typename... Args>
std::string javaSignature() {
  return std::string("(") + (std::string() + ... + JavaType<Args>::code) + ")" + JavaType<Result>::code;
}

// Calls the instance method of that name whose signature follows from the C++ types, and gives its
// result; gives the fallback when the method is missing or throws (the exception logged and cleared).
template <typename Result, typename... Args>
Result callJavaMethod(JNIEnv* env, jobject object, const char* name, Result fallback, const Args&... args) {
  const std::string signature = javaSignature<Result, Args...>();
  jmethodID method = nullptr;
  {
    LocalRef<jclass> type(env, env->GetObjectClass(object));
    method = env->GetMethodID(type.get(), name, signature.c_str());
  }
  if (clearJavaException(env, name) || !method) return fallback;

  const std::array<JavaArgument, sizeof...(Args)> arguments{JavaArgument(env, args)...};
  if (clearJavaException(env, name)) return fallback;
  std::array<jvalue, sizeof...(Args)> values{};
  for (size_t i = 0; i < arguments.size(); ++i) values[i] = arguments[i].value();

  auto raw = JavaResult<Result>::call(env, object, method, values.data());
  if (clearJavaException(env, name)) return fallback;
  return JavaResult<Result>::read(env, raw);
}

}  // namespace bridge
