#include "platform/desktop/DesktopApp.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/assets/FontCache.h"
#include "engine/audio/NullAudioEngine.h"
#include "engine/audio/SoundDevice.h"
#include "engine/base/BackgroundWork.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/director/DesignSize.h"
#include "engine/director/Director.h"
#include "engine/platform/Application.h"
#include "engine/platform/ApplicationDelegate.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/render/SdlRenderer.h"
#include "frame/GameFont.h"
#include "platform/desktop/DesktopCommonFunction.h"
#include "platform/desktop/DesktopDeviceSide.h"
#include "platform/desktop/ErrorScene.h"
#include "platform/desktop/FoodDataCheck.h"
#include "platform/desktop/LoopbackServers.h"
#include "platform/desktop/ProgramLauncher.h"
#include "platform/desktop/ScriptRecorder.h"
#include "platform/desktop/ScriptRunner.h"
#include "platform/desktop/StartScreens.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/SdlFrameLoop.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlWindow.h"
#include "services/CaBundle.h"
#include "services/Settings.h"
#include "services/StorageKeyCheck.h"

namespace fs = std::filesystem;

namespace {
// The offscreen frame without --size: the design size, one pixel a point, as the scripts and screenshots
// were made at.
constexpr int kDesignWidth = static_cast<int>(engine::kDesignSize.width);
constexpr int kDesignHeight = static_cast<int>(engine::kDesignSize.height);
// The window's without --size: the design width on a common phone's 9:16, as most players hold one.
constexpr int kWindowHeight = 1138;
// Of the screen's usable height: room left for the window's title bar.
constexpr float kScreenShare = 0.9f;
constexpr const char* kStoreFile = "store.sqlite";
}  // namespace

DesktopApp::DesktopApp(DesktopOptions options, std::optional<std::vector<ScriptCommand>> script)
    : options_(std::move(options)), script_(std::move(script)) {}

DesktopApp::~DesktopApp() {
  shutDownWithDeviceSide(deviceSide_);
  SDL_Quit();
  engine::Application::setLocaleSource({});
  engine::FileUtils::setFileSource({});
  engine::setLogOutput({});
}

int DesktopApp::fail(const std::string& message) {
  std::fprintf(stderr, "mirelo4: %s\n", message.c_str());
  return 1;
}

int DesktopApp::run(engine::ApplicationDelegate& delegate) {
  sdl_device::logThroughSdl(true);
  sdl_device::readFilesThroughSdl();
  sdl_device::takeLanguageFromSdl();
  if (options_.language) engine::Application::setCurrentLanguage(*options_.language);
  if (options_.now) engine::Clock::setNow(*options_.now);
  if (!options_.record.empty()) {
    std::string error;
    recorder_ = ScriptRecorder::create(options_.record, error);
    if (!recorder_) return fail(error);
  }
  if (!prepareFolders()) return 1;
  installDeviceSide();
  // No game without a catalogue, nor with a storage key that cannot read the store (the game would save over
  // the progress): the window shows why until it is closed, and nothing writes to the store.
  std::optional<std::string> problem = foodDataProblem();
  if (!problem) problem = storageKeyProblem(*engine::KeyValueStore::getInstance());
  if (problem) {
    fail(*problem);
    if (options_.headless) return 1;
    ErrorDelegate error(*problem);
    script_.reset();
    runWindowed(error);
    return 1;
  }
  return options_.headless ? runHeadless(delegate) : runWindowed(delegate);
}

void DesktopApp::passTime(double seconds) {
  if (recorder_) recorder_->passTime(seconds);
  if (!options_.now) return;
  clockCarry_ += seconds;
  double whole = std::floor(clockCarry_);
  if (whole < 1.0) return;
  engine::Clock::advance(static_cast<std::int64_t>(whole));
  clockCarry_ -= whole;
}

int DesktopApp::scriptFailed(const ScriptRunner& runner) {
  fail("script " + options_.script + ": " + runner.error());
  return kScriptFailed;
}

bool DesktopApp::prepareFolders() {
  std::error_code error;
  if (!fs::is_directory(options_.assetsDir, error)) {
    fail("assets not found in " + options_.assetsDir + "; run from the build folder or pass --assets DIR");
    return false;
  }
  engine::FileUtils* files = engine::FileUtils::getInstance();
  files->setAssetsRoot(options_.assetsDir);
  files->setGeneratedAssetsRoot(fs::is_directory(options_.generatedAssetsDir, error) ? options_.generatedAssetsDir
                                                                                     : "");
  if (!engine::FontCache::getInstance()->getFont(kGameFont, 20.0f)) {
    fail("the text font " + std::string(kGameFont) + " is in neither " + options_.assetsDir + " nor " +
         options_.generatedAssetsDir +
         "; build the mirelo4-fonts target (it copies IPA Gothic there) or pass --assets DIR");
    return false;
  }

  // A data folder that cannot be made is one that cannot be written: the game runs on, and the store's
  // notice says that progress is not being saved and what to do.
  if (!fs::create_directories(options_.dataDir, error) && error) {
    engine::log("mirelo4: cannot make the data folder %s (%s); pass --data-dir DIR", options_.dataDir.c_str(),
                error.message().c_str());
  }
  files->setWritablePath(options_.dataDir);
  pointServersAtLoopback(*Settings::getInstance());
  engine::KeyValueStore::openShared((fs::path(options_.dataDir) / kStoreFile).string());
  // The desktop's own bundle is the system's: only the setting names another.
  useCaBundle("");
  return true;
}

void DesktopApp::installDeviceSide() {
  deviceSide_ = std::make_unique<DesktopDeviceSide>(
      std::make_unique<DesktopCommonFunction>(options_.dataDir, options_.openLinks, launchProgram));
  // The device side's ads, dialogs and notices are drawn above every scene.
  engine::Director::getInstance()->setNotificationNode(engine::RefPtr<engine::Node>(overlay()));
}

DeviceOverlay* DesktopApp::overlay() const { return deviceSide_->device().overlay(); }

bool DesktopApp::launch(engine::ApplicationDelegate& delegate, int width, int height,
                        std::unique_ptr<engine::Renderer> renderer) {
  prepareFrame(width, height, std::move(renderer));
  if (recorder_) {
    recorder_->writeOptions(playbackOptions(options_, engine::Application::getCurrentLanguage(), width, height));
  }
  if (!delegate.applicationDidFinishLaunching()) {
    fail("the game did not start; the lines above say why");
    return false;
  }
  return true;
}

void DesktopApp::fitToScreen(int& width, int& height) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return;
  fitInto(width, height, usable.w * kScreenShare, usable.h * kScreenShare);
}

void DesktopApp::fitInto(int& width, int& height, float roomWidth, float roomHeight) {
  float scale = std::min({1.0f, roomWidth / width, roomHeight / height});
  if (scale >= 1.0f) return;
  // The height follows the rounded width upwards, so a 9:16 window stays at least 9:16 (a tall screen) after
  // the rounding.
  const int fittedWidth = std::max(1, static_cast<int>(std::lround(width * scale)));
  height = std::max(1, static_cast<int>(std::ceil(static_cast<double>(fittedWidth) * height / width)));
  width = fittedWidth;
}

int DesktopApp::runWindowed(engine::ApplicationDelegate& delegate) {
  // --touch: SDL sends mouse clicks as finger events too, so the finger path is played by hand.
  if (options_.touch) SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    return fail(std::string("cannot open a window (") + SDL_GetError() +
                "); run it on a desktop session, or draw offscreen with --headless --frames N --screenshot FILE");
  }
  // Without a display SDL falls back to windows nobody can see; only someone who asked for that gets it.
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
    return fail("no display to open a window on (SDL could only offer its " + driver +
                " video driver); run it on a desktop session, or draw offscreen with --headless --frames N "
                "--screenshot FILE");
  }
  int width = options_.frameWidth ? options_.frameWidth : kDesignWidth;
  int height = options_.frameHeight ? options_.frameHeight : kWindowHeight;
  fitToScreen(width, height);
  if (options_.frameWidth && (width != options_.frameWidth || height != options_.frameHeight)) {
    engine::log("mirelo4: --size %dx%d does not fit the screen; the window is %dx%d", options_.frameWidth,
                options_.frameHeight, width, height);
  }
  SdlWindowRequest request;
  request.title = "mirelo4";
  request.width = width;
  request.height = height;
  request.surface = delegate.glContextAttributes();
  request.renderDriver = options_.renderDriver;
  std::string error;
  std::unique_ptr<SdlWindow> window = SdlWindow::open(request, error);
  if (!window) return fail(error);
  engine::SimpleAudioEngine::setInstance(engine::openSoundDevice());
  engine::Director* director = engine::Director::getInstance();
  if (!launch(delegate, width, height, window->takeRenderer())) {
    director->reset();
    return 1;
  }
  // The game's name in its language, known once the game has started.
  window->setTitle(windowTitle(options_.start));

  SdlInput input(delegate, overlay(), recorder_.get());
  input.setMouseIsTouch(options_.touch);
  std::optional<ScriptRunner> runner;
  if (script_) runner.emplace(*script_, input);
  int exitCode = 0;
  FrameHooks hooks;
  hooks.passTime = [this](double passed) { passTime(passed); };
  // After the frame, so the first scene has entered; the script waits in real time, and once it has
  // finished the player goes on.
  hooks.afterFrame = [&](double passed) {
    if (!runner) return true;
    ScriptRunner::State state = runner->run(passed);
    if (state == ScriptRunner::State::Failed) {
      exitCode = scriptFailed(*runner);
      return false;
    }
    if (state == ScriptRunner::State::Finished) runner.reset();
    return true;
  };
  runFrameLoop(input, hooks);
  // The renderer goes with the director's reset, before its window.
  director->reset();
  return exitCode;
}

int DesktopApp::runHeadless(engine::ApplicationDelegate& delegate) {
  int width = options_.frameWidth ? options_.frameWidth : kDesignWidth;
  int height = options_.frameHeight ? options_.frameHeight : kDesignHeight;
  std::unique_ptr<engine::SdlRenderer> offscreen = engine::SdlRenderer::createOffscreen(width, height);
  if (!offscreen) return fail("cannot draw offscreen; the line above says why");
  // Nobody sees these frames: only those a screenshot or a screen capture reads are drawn. With
  // MIRELO4_DRAW_EVERY_FRAME set, every one is, which plays the same (tests compare the two).
  offscreen->setDrawsOnlyCapturedFrames(std::getenv("MIRELO4_DRAW_EVERY_FRAME") == nullptr);
  // Frames faster than real time must not outrun the sheets and the transfers they wait on.
  engine::setBackgroundWorkAwaited(true);
  // Frames drawn offscreen make no sound either.
  engine::SimpleAudioEngine::setInstance(std::make_unique<engine::NullAudioEngine>());
  engine::Renderer* renderer = offscreen.get();
  if (!launch(delegate, width, height, std::move(offscreen))) return 1;

  engine::Director* director = engine::Director::getInstance();
  if (script_) return runScriptHeadless(delegate);
  bool saved = false;
  for (int frame = 1; frame <= options_.frames; ++frame) {
    if (frame == options_.frames && !options_.screenshot.empty()) {
      renderer->captureFrame(options_.screenshot, [&saved](bool succeeded, const std::string&) { saved = succeeded; });
    }
    director->step(static_cast<float>(director->getAnimationInterval()));
    passTime(director->getAnimationInterval());
  }
  if (!options_.screenshot.empty() && !saved) {
    return fail("could not save the frame to " + options_.screenshot +
                "; check the folder exists and is writable (and that the game ran a scene)");
  }
  if (saved) engine::log("mirelo4: frame %d saved to %s", options_.frames, options_.screenshot.c_str());
  return 0;
}

// Frames of the director's interval, as fast as they go: a wait of S seconds is S of game time.
int DesktopApp::runScriptHeadless(engine::ApplicationDelegate& delegate) {
  engine::Director* director = engine::Director::getInstance();
  // A script's finger taps go through SDL's event queue.
  if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
    return fail(std::string("cannot start SDL's events (") + SDL_GetError() + ")");
  }
  SdlInput input(delegate, overlay(), recorder_.get());
  ScriptRunner runner(*script_, input);
  double frame = director->getAnimationInterval();
  // Each line runs after a frame, so the first scene has entered before the first line.
  for (;;) {
    director->step(static_cast<float>(frame));
    passTime(frame);
    ScriptRunner::State state = runner.run(frame);
    if (state == ScriptRunner::State::Failed) return scriptFailed(runner);
    if (state == ScriptRunner::State::Finished) return 0;
  }
}
