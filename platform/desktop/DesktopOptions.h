#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the desktop app was asked to do, its defaults filled in.
struct DesktopOptions {
  // --lang; nothing means the language of the environment.
  std::optional<int> language;
  // --size WxH in pixels; zero means the design size fitted to the screen.
  int frameWidth = 0;
  int frameHeight = 0;
  // --data-dir, else the user's data folder ($XDG_DATA_HOME/mirelo4, else ~/.local/share/mirelo4).
  std::string dataDir;
  // --assets, else the source tree's assets folder as the build knows it.
  std::string assetsDir;
  // What the build makes rather than the repository holds (the font); tried after assetsDir.
  std::string generatedAssetsDir;
  bool headless = false;
  int frames = 0;
  std::string screenshot;
  // --start NAME (--gallery is --start gallery): the screen to open after the game context's start-up.
  std::string start = "splash";
  // --page N: the gallery page to open at, counted from 1.
  int galleryPage = 1;
  // --script FILE: the script to run against the game (docs/script.md).
  std::string script;
  // --record FILE: what the game receives is written there as a script that plays it back.
  std::string record;
  // --seed N: the game's generator is seeded with N instead of the time.
  std::optional<long long> seed;
  // --now EPOCH: the engine clock starts there and runs on.
  std::optional<std::int64_t> now;
  // --renderer software|opengl|gles2, as SDL names its render driver; empty for SDL's best.
  std::string renderDriver;
  // --touch: mouse clicks come as SDL finger events.
  bool touch = false;
  bool openLinks = false;
  // --verbose: the game's debugging lines go to stderr too.
  bool verbose = false;
  bool help = false;
};

// The options of a command line (without the program name), or nothing with a message in error that says
// what is wrong and what to pass.
std::optional<DesktopOptions> parseDesktopOptions(const std::vector<std::string>& arguments, std::string& error);

// The text --help prints.
std::string desktopUsage();
