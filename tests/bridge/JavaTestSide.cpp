#include "tests/bridge/JavaTestSide.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "bridge/CommonFunction.h"

// The JVM takes SIGSEGV (implicit null checks, safepoint polls) and other signals for itself, and
// frees nothing at exit; AddressSanitizer must leave those signals to it and not report the heap.
extern "C" __attribute__((used, visibility("default"))) const char* __asan_default_options() {
  return "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:allow_user_segv_handler=1:detect_leaks=0";
}

namespace {
JavaVM* startedVM = nullptr;

// Local references made by one control are freed when it returns: the test's thread never returns to Java.
class LocalFrame {
 public:
  explicit LocalFrame(JNIEnv* env) : env_(env) { env_->PushLocalFrame(16); }
  ~LocalFrame() { env_->PopLocalFrame(nullptr); }

 private:
  JNIEnv* env_;
};
}  // namespace

JavaVM* JavaTestSide::startJavaVM(const std::string& classPath) {
  if (startedVM) return startedVM;
  std::vector<std::string> texts = {
      "-Djava.class.path=" + classPath,
      "-Xcheck:jni",       // the VM checks every JNI call the bridge makes
      "-Xrs",              // no signal handlers beyond those the VM cannot do without
      "-Xint",             // no compiled code, so far fewer implicit null checks by SIGSEGV
      "-XX:+UseSerialGC",  // no pool of GC threads
      "-XX:-UsePerfData",  // no hsperfdata files in the temporary folder
      "-Xmx64m",
  };
  std::vector<JavaVMOption> options;
  for (std::string& text : texts) options.push_back({text.data(), nullptr});
  JavaVMInitArgs args{JNI_VERSION_10, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
  void* env = nullptr;
  if (JNI_CreateJavaVM(&startedVM, &env, &args) != JNI_OK) {
    throw std::runtime_error("cannot start a JVM with class path " + classPath +
                             "; check that openjdk-17-jdk-headless is installed (scripts/install-deps)");
  }
  CommonFunction::setJavaVM(startedVM);
  return startedVM;
}

JavaTestSide& JavaTestSide::get() {
  static JavaTestSide* side = [] {
    JavaVM* vm = startJavaVM(MIRELO4_JAVA_CLASSES);
    void* env = nullptr;
    vm->GetEnv(&env, JNI_VERSION_10);
    return new JavaTestSide(static_cast<JNIEnv*>(env));
  }();
  CommonFunction::setJavaVM(startedVM);
  side->reset();
  return *side;
}

JavaTestSide::JavaTestSide(JNIEnv* env) : env_(env) {
  jclass found = env_->FindClass(CommonFunction::kJavaClass);
  if (!found) {
    env_->ExceptionDescribe();
    throw std::runtime_error(std::string("the test class is not in ") + MIRELO4_JAVA_CLASSES +
                             "; build the bridge_test target, which compiles it with javac");
  }
  class_ = static_cast<jclass>(env_->NewGlobalRef(found));
  env_->DeleteLocalRef(found);
}

namespace {
jvalue javaValue(JNIEnv* env, const std::string& text) {
  jvalue value;
  value.l = env->NewStringUTF(text.c_str());
  return value;
}

jvalue javaValue(JNIEnv*, bool flag) {
  jvalue value;
  value.z = flag ? JNI_TRUE : JNI_FALSE;
  return value;
}
}  // namespace

template <typename... Args>
std::string JavaTestSide::call(const char* name, const char* signature, const Args&... args) {
  LocalFrame frame(env_);
  jmethodID method = env_->GetStaticMethodID(class_, name, signature);
  std::string result;
  if (method) {
    const jvalue values[] = {javaValue(env_, args)..., jvalue{}};
    if (std::string(signature).back() == 'V') {
      env_->CallStaticVoidMethodA(class_, method, values);
    } else if (auto text = static_cast<jstring>(env_->CallStaticObjectMethodA(class_, method, values));
               text && !env_->ExceptionCheck()) {
      const char* chars = env_->GetStringUTFChars(text, nullptr);
      result = chars;
      env_->ReleaseStringUTFChars(text, chars);
    }
  }
  if (env_->ExceptionCheck()) {
    env_->ExceptionDescribe();
    ADD_FAILURE() << "the Java test class threw in " << name << " (described above)";
  }
  return result;
}

void JavaTestSide::reset() { call("reset", "()V"); }

std::string JavaTestSide::takeCalls() { return call("takeCalls", "()Ljava/lang/String;"); }

void JavaTestSide::answer(const std::string& name, const std::string& value) {
  call("answer", "(Ljava/lang/String;Ljava/lang/String;)V", name, value);
}

void JavaTestSide::answerCodePoints(const std::string& name, const std::string& codePoints) {
  call("answerCodePoints", "(Ljava/lang/String;Ljava/lang/String;)V", name, codePoints);
}

std::string JavaTestSide::codePointsOfLastText() { return call("codePointsOfLastText", "()Ljava/lang/String;"); }

void JavaTestSide::throwFrom(const std::string& name) { call("throwFrom", "(Ljava/lang/String;)V", name); }

void JavaTestSide::hideSingleton(bool hidden) { call("hideSingleton", "(Z)V", hidden); }

void JavaTestSide::fire(const std::string& event) { call("fire", "(Ljava/lang/String;)V", event); }

void JavaTestSide::fireCommon(const std::string& keyCodePoints, const std::string& valueCodePoints) {
  call("fireCommon", "(Ljava/lang/String;Ljava/lang/String;)V", keyCodePoints, valueCodePoints);
}
