#include "platform/desktop/DesktopOptions.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "engine/platform/Application.h"
#include "platform/desktop/StartScreens.h"

namespace {

// Far beyond any screen; keeps a typo from asking SDL for a surface of gigabytes.
constexpr long kLargestSide = 8192;

// 64 bits on every build: --now takes times past 2038 on a 32-bit one too.
std::optional<long long> wholeNumber(const std::string& text) {
  char* end = nullptr;
  errno = 0;
  long long value = std::strtoll(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || errno == ERANGE) return std::nullopt;
  return value;
}

bool parseSize(const std::string& text, int& width, int& height) {
  std::size_t cross = text.find('x');
  if (cross == std::string::npos) return false;
  std::optional<long long> w = wholeNumber(text.substr(0, cross));
  std::optional<long long> h = wholeNumber(text.substr(cross + 1));
  if (!w || !h || *w < 1 || *h < 1 || *w > kLargestSide || *h > kLargestSide) return false;
  width = int(*w);
  height = int(*h);
  return true;
}

std::optional<int> languageCode(const std::string& name) {
  if (name == "ja") return engine::kLanguageJapanese;
  if (name == "en") return engine::kLanguageEnglish;
  if (name == "fr") return engine::kLanguageFrench;
  return std::nullopt;
}

bool DesktopOptions::*flagNamed(const std::string& option) {
  static const std::pair<const char*, bool DesktopOptions::*> kFlags[] = {
      {"--help", &DesktopOptions::help},
      {"-h", &DesktopOptions::help},
      {"--headless", &DesktopOptions::headless},
      {"--open-links", &DesktopOptions::openLinks},
  };
  for (const auto& [name, flag] : kFlags) {
    if (option == name) return flag;
  }
  return nullptr;
}

// The XDG base directory rule: a relative $XDG_DATA_HOME is to be ignored.
std::string userDataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && std::filesystem::path(xdg).is_absolute()) return (std::filesystem::path(xdg) / "mirelo4").string();
  const char* home = std::getenv("HOME");
  if (home && *home) return (std::filesystem::path(home) / ".local/share/mirelo4").string();
  return {};
}

}  // namespace

std::string desktopUsage() {
  return "usage: mirelo4 [--lang ja|en|fr] [--size WxH] [--data-dir DIR] [--assets DIR] [--open-links]\n"
         "               [--start SCREEN [--page N]] [--script FILE] [--seed N] [--now EPOCH]\n"
         "       mirelo4 --headless (--frames N [--screenshot FILE] | --script FILE) [same options]\n"
         "plays the game in a window: the mouse is the finger, Escape or Backspace the back key.\n"
         "  --lang        the game's language (default: from LC_ALL, LC_MESSAGES or LANG)\n"
         "  --size        the window's size in pixels (default 640x960); either is scaled down to fit the screen\n"
         "  --data-dir    where progress and the device records go (default $XDG_DATA_HOME/mirelo4,\n"
         "                else ~/.local/share/mirelo4)\n"
         "  --assets      the assets folder (default: the source tree's, as the build knows it)\n"
         "  --open-links  hand http(s) links the game opens to the browser (they are always recorded in\n"
         "                links.log of the data folder)\n"
         "  --start       the screen to open after the game's start-up: " +
         startScreenNames() +
         "\n"
         "                (default splash: the game as a player meets it, the splash then the home screen)\n"
         "  --gallery     the same as --start gallery: every sprite frame of the sheets, paged with the arrow\n"
         "                keys or the buttons\n"
         "  --page        the gallery page to open at (default 1; pages past the last wrap around)\n"
         "  --script      run the script's lines against the game (docs/script.md); headless, the app ends with\n"
         "                the script (exit 0, or 2 at a bad line); in a window, the game goes on after it\n"
         "  --seed        seed the game's random generator with N instead of the time\n"
         "  --now         start the game's clock at EPOCH (seconds since 1970 UTC); time runs on from there\n"
         "  --headless    no window: draw N frames offscreen, and with --screenshot save the last as a PNG;\n"
         "                or run --script, as fast as it goes\n";
}

std::optional<DesktopOptions> parseDesktopOptions(const std::vector<std::string>& arguments, std::string& error) {
  DesktopOptions options;
  options.assetsDir = MIRELO4_SOURCE_ASSETS;
  options.generatedAssetsDir = MIRELO4_GENERATED_ASSETS;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    if (bool DesktopOptions::*flag = flagNamed(option)) {
      options.*flag = true;
      continue;
    }
    if (option == "--gallery") {
      options.start = "gallery";
      continue;
    }
    if (option != "--lang" && option != "--size" && option != "--data-dir" && option != "--assets" &&
        option != "--frames" && option != "--screenshot" && option != "--page" && option != "--start" &&
        option != "--script" && option != "--seed" && option != "--now") {
      error = "unknown option " + option + "; see mirelo4 --help";
      return std::nullopt;
    }
    if (i + 1 == arguments.size()) {
      error = option + " needs a value; see mirelo4 --help";
      return std::nullopt;
    }
    const std::string& value = arguments[++i];
    if (option == "--lang") {
      options.language = languageCode(value);
      if (!options.language) {
        error = "--lang takes ja, en or fr, not \"" + value + "\"";
        return std::nullopt;
      }
    } else if (option == "--size") {
      if (!parseSize(value, options.frameWidth, options.frameHeight)) {
        error = "--size takes WIDTHxHEIGHT in pixels, each 1 to " + std::to_string(kLargestSide) +
                ", like 640x960, not \"" + value + "\"";
        return std::nullopt;
      }
    } else if (option == "--frames") {
      std::optional<long long> frames = wholeNumber(value);
      if (!frames || *frames < 1 || *frames > INT_MAX) {
        error = "--frames takes a whole number from 1 to " + std::to_string(INT_MAX) + ", not \"" + value + "\"";
        return std::nullopt;
      }
      options.frames = int(*frames);
    } else if (option == "--page") {
      std::optional<long long> page = wholeNumber(value);
      if (!page || *page < 1 || *page > INT_MAX) {
        error = "--page takes a gallery page number from 1 to " + std::to_string(INT_MAX) + ", not \"" + value + "\"";
        return std::nullopt;
      }
      options.galleryPage = int(*page);
    } else if (option == "--seed") {
      options.seed = wholeNumber(value);
      if (!options.seed) {
        error = "--seed takes a whole number, not \"" + value + "\"";
        return std::nullopt;
      }
    } else if (option == "--now") {
      std::optional<long long> now = wholeNumber(value);
      if (!now || *now < 0) {
        error = "--now takes seconds since 1970-01-01 UTC, like 1700000000, not \"" + value + "\"";
        return std::nullopt;
      }
      options.now = *now;
    } else if (value.empty()) {
      error = option + " needs a non-empty value";
      return std::nullopt;
    } else if (option == "--data-dir") {
      options.dataDir = value;
    } else if (option == "--assets") {
      options.assetsDir = value;
    } else if (option == "--start") {
      options.start = value;
    } else if (option == "--script") {
      options.script = value;
    } else {
      options.screenshot = value;
    }
  }
  if (options.help) return options;
  if (!findStartScreen(options.start)) {
    error = "--start " + options.start + ": no such screen (yet); the screens are " + startScreenNames();
    return std::nullopt;
  }
  if (!options.headless && (options.frames > 0 || !options.screenshot.empty())) {
    error = "--frames and --screenshot draw offscreen: pass --headless with them";
    return std::nullopt;
  }
  if (options.headless && (options.frames == 0) == options.script.empty()) {
    error = "--headless needs either --frames N, the number of frames to draw, or --script FILE";
    return std::nullopt;
  }
  if (options.dataDir.empty()) options.dataDir = userDataFolder();
  if (options.dataDir.empty()) {
    error = "cannot tell the user's data folder (neither XDG_DATA_HOME nor HOME is set); pass --data-dir DIR";
    return std::nullopt;
  }
  return options;
}
