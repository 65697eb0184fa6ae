// The library's door on Android: the app's System.loadLibrary("mirelo4") ends here.
#include <jni.h>

#include "bridge/CommonFunction.h"
#include "engine/platform/FileSizeSignal.h"
#include "frame/launch/AppMain.h"

// The bridge gets the VM first, so the game's native entry and everything after it can reach the Java side.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
  engine::ignoreFileSizeSignal();
  CommonFunction::setJavaVM(vm);
  appMain();
  return JNI_VERSION_1_6;
}
