// The library's doors on Android, the only symbols it exports (phone-exports.map): the app's
// System.loadLibrary("mirelo4") ends in JNI_OnLoad, and SDL's activity then calls SDL_main on its own thread.
#include <jni.h>

#include "bridge/CommonFunction.h"
#include "platform/android/PhoneApp.h"

// The bridge gets the VM here, on the Java thread that loads the library: the app's classes are found from it.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
  CommonFunction::setJavaVM(vm);
  return JNI_VERSION_1_6;
}

extern "C" JNIEXPORT int SDL_main(int /*argc*/, char* /*argv*/[]) { return runPhoneApp(); }
