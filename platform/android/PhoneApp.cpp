#include "platform/android/PhoneApp.h"

#include <SDL.h>

#include <memory>
#include <string>

#include "bridge/CommonFunction.h"
#include "engine/audio/SdlMixerAudioEngine.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/FileSizeSignal.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/ShutDown.h"
#include "frame/launch/AppDelegate.h"
#include "frame/launch/AppMain.h"
#include "frame/launch/GameEnd.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/SdlFrameLoop.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlWindow.h"
#include "services/CaBundle.h"

namespace {
// SDL_GetPrefPath's names; on a phone SDL gives the app's own files folder whatever they are.
constexpr const char* kOrganisation = "lorvane";
constexpr const char* kAppName = "mirelo4";
constexpr const char* kStoreFile = "store.sqlite";
// The certificates HTTPS servers are checked against: a phone has no bundle libcurl could find, so the build
// puts one into the package's assets (docs/android.md).
constexpr const char* kCaBundleFile = "cacert.pem";

// The Java side is the device side: CommonFunction forwards over JNI, to the VM SDL's activity runs in. The
// library's JNI_OnLoad handed the VM in first, on the thread where the app's classes are found.
void installJavaSide() {
#ifdef __ANDROID__
  JNIEnv* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
  JavaVM* vm = nullptr;
  if (env && env->GetJavaVM(&vm) == JNI_OK && vm) {
    CommonFunction::setJavaVM(vm);
    return;
  }
  engine::log("mirelo4: SDL gives no Java VM; the device side answers its defaults");
#endif
}

bool prepareFolders() {
  engine::FileUtils* files = engine::FileUtils::getInstance();
  // Relative names: SDL_RWFromFile reads them from the package's assets.
  files->setAssetsRoot("");
  std::string writable = sdl_device::writableFolder(kOrganisation, kAppName);
  if (writable.empty()) return false;
  files->setWritablePath(writable);
  engine::KeyValueStore::openShared(writable + kStoreFile);
  useCaBundle(kCaBundleFile);
  return true;
}
}  // namespace

int runPhoneApp() {
  engine::ignoreFileSizeSignal();
  sdl_device::logThroughSdl(false);
  sdl_device::readFilesThroughSdl();
  sdl_device::takeLanguageFromSdl();
  installJavaSide();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_AUDIO) != 0) {
    engine::log("mirelo4: SDL does not start (%s)", SDL_GetError());
    return 1;
  }
  SDL_DisplayMode screen{};
  if (!prepareFolders() || SDL_GetDesktopDisplayMode(0, &screen) != 0) {
    SDL_Quit();
    return 1;
  }
  appMain();
  AppDelegate& delegate = *appDelegate();
  SdlWindowRequest request;
  request.title = "mirelo4";
  request.width = screen.w;
  request.height = screen.h;
  request.flags = SDL_WINDOW_SHOWN | SDL_WINDOW_FULLSCREEN;
  request.surface = delegate.glContextAttributes();
  request.renderDriver = "opengles2";
  std::string error;
  std::unique_ptr<SdlWindow> window = SdlWindow::open(request, error);
  int exitCode = 1;
  if (!window) {
    engine::log("mirelo4: %s", error.c_str());
  } else {
    engine::SimpleAudioEngine::setInstance(engine::SdlMixerAudioEngine::open());
    prepareFrame(screen.w, screen.h, window->takeRenderer());
    if (delegate.applicationDidFinishLaunching()) {
      SdlInput input(delegate);
      runFrameLoop(input, {});
      exitCode = 0;
    }
  }
  engine::shutDown(endGame);
  // The renderer goes with the director's reset, before its window.
  engine::Director::getInstance()->reset();
  window.reset();
  SDL_Quit();
  return exitCode;
}
