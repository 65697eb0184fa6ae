#include <gtest/gtest.h>
#include <jni.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/platform/FileUtils.h"
#include "tests/bridge/JavaTestSide.h"
#include "tests/kit/TempFolder.h"

namespace {

// What the process writes to stderr while `run` runs: the library's log has no sink here.
template <typename Run>
std::string stderrOf(const kit::TempFolder& folder, Run run) {
  const std::string path = folder.file("stderr.txt");
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  FILE* capture = std::fopen(path.c_str(), "w");
  dup2(fileno(capture), STDERR_FILENO);
  run();
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  std::fclose(capture);
  return engine::FileUtils::readFile(path).value_or("");
}

TEST(PhoneLibraryTest, LoadingTheLibraryHandsTheVMToTheBridgeQuietly) {
  JNIEnv* env = JavaTestSide::get().env();
  jclass java = env->FindClass("com/lorvane/gameengine/CommonFunction");
  ASSERT_NE(java, nullptr);
  jmethodID load = env->GetStaticMethodID(java, "loadLibrary", "(Ljava/lang/String;)V");
  ASSERT_NE(load, nullptr);
  jstring path = env->NewStringUTF(MIRELO4_ANDROID_LIBRARY);

  kit::TempFolder folder;
  const std::string logged = stderrOf(folder, [&] { env->CallStaticVoidMethod(java, load, path); });

  // A JNI_OnLoad that failed or gave a version the VM does not know throws UnsatisfiedLinkError.
  if (env->ExceptionCheck()) {
    env->ExceptionDescribe();
    env->ExceptionClear();
    FAIL() << "System.load(" << MIRELO4_ANDROID_LIBRARY << ") threw";
  }
  // The game starts later, when SDL's activity calls SDL_main on its thread.
  EXPECT_EQ(logged, "");
  env->DeleteLocalRef(path);
  env->DeleteLocalRef(java);
}

// The library exports its entry points and nothing else: no symbol of the game or of the libraries linked in
// can clash with another library's in the app.
TEST(PhoneLibraryTest, ExportsOnlyItsEntryPoints) {
  FILE* listing = popen("nm -D --defined-only " MIRELO4_ANDROID_LIBRARY, "r");
  ASSERT_NE(listing, nullptr);
  std::string names;
  char line[512];
  while (std::fgets(line, sizeof line, listing)) {
    std::string text(line);
    // "ADDRESS TYPE NAME\n"
    names += text.substr(text.rfind(' ') + 1);
  }
  ASSERT_EQ(pclose(listing), 0) << "nm (binutils) could not read " << MIRELO4_ANDROID_LIBRARY;
  EXPECT_EQ(names, "JNI_OnLoad\nSDL_main\n");
}

}  // namespace
