#pragma once

#include <jni.h>

#include <utility>

namespace bridge {

// The Java VM that the platform's entry point hands in (JNI_OnLoad on Android); null until then.
void setJavaVM(JavaVM* vm);

// The calling thread's Java environment, or null without a VM or on a thread the VM does not know.
JNIEnv* currentJniEnv();

// Finds the class once, now, on the thread that handed in the VM (JNI_OnLoad's: there the app's class loader
// answers) and keeps it for findClass; quietly nothing when the class is not there.
void keepClass(const char* name);
// A new local reference to the class: the one kept, else FindClass's answer. A thread the native side started
// (SDL's game thread) finds only the system's classes with FindClass, so the app's own must have been kept.
// Null, with the exception logged and cleared, when the class is nowhere.
jclass findClass(JNIEnv* env, const char* name);

// When a Java exception is pending: logs what it was and what was being done, clears it and returns
// true. Every call into Java is followed by this, since JNI forbids almost every call while an
// exception is pending.
bool clearJavaException(JNIEnv* env, const char* during);

// Owns a JNI local reference. The game's thread never returns to Java, so references it creates
// would otherwise live, and pile up, until the process ends.
template <typename T>
class LocalRef {
 public:
  LocalRef() = default;
  LocalRef(JNIEnv* env, T ref) : env_(env), ref_(ref) {}
  LocalRef(LocalRef&& other) noexcept : env_(other.env_), ref_(std::exchange(other.ref_, nullptr)) {}
  LocalRef& operator=(LocalRef&& other) noexcept {
    std::swap(env_, other.env_);
    std::swap(ref_, other.ref_);
    return *this;
  }
  ~LocalRef() {
    if (ref_) env_->DeleteLocalRef(ref_);
  }

  T get() const { return ref_; }
  explicit operator bool() const { return ref_ != nullptr; }

 private:
  JNIEnv* env_ = nullptr;
  T ref_ = nullptr;
};

}  // namespace bridge
