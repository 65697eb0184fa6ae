#pragma once

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"

namespace engine {
class Scene;
}
struct DesktopOptions;

// A screen `mirelo4 --start NAME` opens once the game context has started.
struct StartScreen {
  using Factory = engine::RefPtr<engine::Scene> (*)(const DesktopOptions& options);
  const char* name;
  // Null for the game's own first screen, the splash.
  Factory create;
};

// Every screen --start knows, in the order --help lists them (StartScreens.cpp: a screen adds its line there).
const std::vector<StartScreen>& startScreens();
// The screen of that name, or null.
const StartScreen* findStartScreen(const std::string& name);
// "gallery, home, ...": for messages.
std::string startScreenNames();
// The window's title: the game's name in the game's language, and which screen for the gallery.
std::string windowTitle(const std::string& start);
