/*
 * Holds the process's one Java VM and a table of global class references, and turns pending Java
 * exceptions into log lines. setJavaVM has to come first: until then currentJniEnv gives null and
 * keepClass does nothing. findClass looks in the table before it asks the VM.
 */
#include "bridge/JniEnvironment.h"

#include <map>
#include <string>

#include "bridge/JavaString.h"
#include "engine/base/Log.h"

namespace bridge {

namespace {
// Global references, never deleted: a class stays loaded as long as its VM.
std::map<std::string, jclass>& keptClasses() {
  static std::map<std::string, jclass> kept;
  return kept;
}
JavaVM* currentVM = nullptr;

// The exception's own toString(), or a fixed phrase when even that fails.
std::string describe(JNIEnv* env, jthrowable thrown) {
  LocalRef<jclass> type(env, env->GetObjectClass(thrown));
  jmethodID toString = env->GetMethodID(type.get(), "toString", "()Ljava/lang/String;");
  if (!env->ExceptionCheck() && toString) {
    LocalRef<jstring> text(env, static_cast<jstring>(env->CallObjectMethod(thrown, toString)));
    if (!env->ExceptionCheck() && text) return fromJavaString(env, text.get());
  }
  // Drops whatever GetMethodID or toString itself threw, so describing one exception does not
  // leave another pending.
  env->ExceptionClear();
  return "a Java exception that cannot describe itself";
}
}  // namespace

void setJavaVM(JavaVM* vm) {
  // A class kept belongs to the VM it came from.
  if (vm != currentVM) keptClasses().clear();
  currentVM = vm;
}

void keepClass(const char* name) {
  JNIEnv* env = currentJniEnv();
  if (!env) return;
  LocalRef<jclass> found(env, env->FindClass(name));
  if (env->ExceptionCheck()) env->ExceptionClear();
  if (found) keptClasses()[name] = static_cast<jclass>(env->NewGlobalRef(found.get()));
}

jclass findClass(JNIEnv* env, const char* name) {
  auto kept = keptClasses().find(name);
  // The caller gets a local reference of its own, so deleting it, as LocalRef does, leaves the
  // kept global one intact.
  if (kept != keptClasses().end()) return static_cast<jclass>(env->NewLocalRef(kept->second));
  jclass found = env->FindClass(name);
  if (clearJavaException(env, "FindClass")) return nullptr;
  return found;
}

JNIEnv* currentJniEnv() {
  if (!currentVM) return nullptr;
  void* env = nullptr;
  if (currentVM->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) return nullptr;
  return static_cast<JNIEnv*>(env);
}

bool clearJavaException(JNIEnv* env, const char* during) {
  if (!env->ExceptionCheck()) return false;
  LocalRef<jthrowable> thrown(env, env->ExceptionOccurred());
  // Cleared before describe runs, since its GetObjectClass and GetMethodID calls are not allowed
  // while an exception is pending; the local reference keeps the throwable alive meanwhile.
  env->ExceptionClear();
  engine::log("CommonFunction: Java exception during %s: %s; cleared, the call gives its default", during,
              describe(env, thrown.get()).c_str());
  return true;
}

}  // namespace bridge
