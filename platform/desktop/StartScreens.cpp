#include "platform/desktop/StartScreens.h"

#include "engine/scene/Scene.h"
#include "platform/desktop/DesktopOptions.h"
#include "platform/desktop/GalleryScene.h"
#include "scenes/game/GameScene.h"
#include "scenes/home/HomeScene.h"
#include "scenes/record/RecordScene.h"
#include "services/LocaleManager.h"

namespace {

engine::RefPtr<engine::Scene> gallery(const DesktopOptions& options) {
  return GalleryScene::scene(GalleryScene::splashFrameFiles(), options.galleryPage - 1);
}

}  // namespace

// One line per screen, added with the screen: {"name", factory}. A name not here is refused with this list.
const std::vector<StartScreen>& startScreens() {
  static const std::vector<StartScreen> kScreens = {
      // The game as a player meets it: the splash, then the home screen.
      {"splash", nullptr},
      {"gallery", gallery},
      {"record", [](const DesktopOptions&) { return RecordScene::scene(); }},
      {"game", [](const DesktopOptions&) { return GameScene::scene(); }},
      {"home", [](const DesktopOptions&) { return HomeScene::scene(); }},
  };
  return kScreens;
}

const StartScreen* findStartScreen(const std::string& name) {
  for (const StartScreen& screen : startScreens()) {
    if (name == screen.name) return &screen;
  }
  return nullptr;
}

std::string startScreenNames() {
  std::string names;
  for (const StartScreen& screen : startScreens()) names += (names.empty() ? "" : ", ") + std::string(screen.name);
  return names;
}

std::string windowTitle(const std::string& start) {
  std::string name = LocaleManager::getInstance()->getString("TEXT_APP_NAME", "mirelo4");
  return start == "gallery" ? name + ": gallery" : name;
}
