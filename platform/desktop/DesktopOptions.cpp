/*
 * Turns the command line into a DesktopOptions, or into one message that says what is wrong. Each
 * argument is looked up by name in four tables: flags, shorthands, texts and readers. A row says
 * which field to set or which function reads the value, so a new option is mostly a new row plus
 * its line in the usage text. Rules that join several options are checked after the loop, when the
 * order they were typed in no longer matters. An option given twice keeps its last value.
 */
#include "platform/desktop/DesktopOptions.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>

#include "engine/platform/Application.h"
#include "platform/desktop/StartScreens.h"

namespace {

// Far beyond any screen; keeps a typo from asking SDL for a surface of gigabytes.
constexpr long kLargestSide = 8192;

// 64 bits on every build: --now takes times past 2038 on a 32-bit one too.
std::optional<long long> wholeNumber(const std::string& text) {
  char* end = nullptr;
  // strtoll sets errno on overflow but never clears it, so an old ERANGE would make a good number
  // look too large.
  errno = 0;
  long long value = std::strtoll(text.c_str(), &end, 10);
  // The whole text must be used up: "12x" stops at the x and is refused. Empty text needs its own
  // test, since end then points at the closing zero as it does after a good number. Leading spaces
  // and a sign are accepted, as strtoll takes them.
  if (text.empty() || *end != '\0' || errno == ERANGE) return std::nullopt;
  return value;
}

bool parseSize(const std::string& text, int& width, int& height) {
  std::size_t cross = text.find('x');
  if (cross == std::string::npos) return false;
  // The split is at the first x, so "640x960x2" leaves "960x2" as the height, which is no whole
  // number and is refused.
  std::optional<long long> w = wholeNumber(text.substr(0, cross));
  std::optional<long long> h = wholeNumber(text.substr(cross + 1));
  // The range is checked on the 64-bit values, before they are narrowed to int. Width and height
  // are written only when both are good, so a refused size leaves the defaults alone.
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

// What an option's value would not do: the message that says what it takes.
using Problem = std::optional<std::string>;

// A number the option takes, from low to high, or nothing.
std::optional<long long> numberFrom(const std::string& value, long long low, long long high) {
  // Both bounds are inclusive. Text that is no number and a number out of range give the same
  // empty result, so the caller's message has to cover both.
  std::optional<long long> number = wholeNumber(value);
  if (!number || *number < low || *number > high) return std::nullopt;
  return number;
}

// The options without a value.
struct Flag {
  const char* name;
  // A pointer to a member: it names which bool to set, and is applied to the options being filled.
  bool DesktopOptions::*field;
};
constexpr Flag kFlags[] = {
    {"--help", &DesktopOptions::help},         {"-h", &DesktopOptions::help},
    {"--headless", &DesktopOptions::headless}, {"--open-links", &DesktopOptions::openLinks},
    {"--touch", &DesktopOptions::touch},
    {"--verbose", &DesktopOptions::verbose},
};

// An option that stands for another with its value.
struct Shorthand {
  // The shorthand itself takes no value from the command line; the pair below is used as if it had
  // been typed.
  const char* name;
  const char* option;
  const char* value;
};
constexpr Shorthand kShorthands[] = {{"--gallery", "--start", "gallery"}};

// The options whose value is a path or a name, taken as it is but never empty.
struct Text {
  const char* name;
  std::string DesktopOptions::*field;
};
constexpr Text kTexts[] = {
    {"--data-dir", &DesktopOptions::dataDir}, {"--assets", &DesktopOptions::assetsDir},
    {"--start", &DesktopOptions::start},      {"--script", &DesktopOptions::script},
    {"--record", &DesktopOptions::record},    {"--screenshot", &DesktopOptions::screenshot},
};

// The options whose value is read, each with what it takes.
struct Reader {
  const char* name;
  Problem (*read)(const std::string& value, DesktopOptions& options);
};
// The readers capture nothing, so each converts to the plain function pointer the table holds. An
// empty Problem means the value was accepted and stored.
const Reader kReaders[] = {
    {"--lang",
     [](const std::string& value, DesktopOptions& options) -> Problem {
       // A name that is not known leaves the language empty, and the parse then fails as a whole.
       options.language = languageCode(value);
       if (options.language) return std::nullopt;
       return "--lang takes ja, en or fr, not \"" + value + "\"";
     }},
    {"--size",
     [](const std::string& value, DesktopOptions& options) -> Problem {
       if (parseSize(value, options.frameWidth, options.frameHeight)) return std::nullopt;
       return "--size takes WIDTHxHEIGHT in pixels, each 1 to " + std::to_string(kLargestSide) +
              ", like 640x960, not \"" + value + "\"";
     }},
    {"--frames",
     [](const std::string& value, DesktopOptions& options) -> Problem {
       // Zero is refused because the checks at the end read 0 frames as "not given". The upper
       // bound makes the cast to int lossless.
       std::optional<long long> frames = numberFrom(value, 1, INT_MAX);
       if (!frames) {
         return "--frames takes a whole number from 1 to " + std::to_string(INT_MAX) + ", not \"" + value + "\"";
       }
       options.frames = int(*frames);
       return std::nullopt;
     }},
    {"--page",
     [](const std::string& value, DesktopOptions& options) -> Problem {
       std::optional<long long> page = numberFrom(value, 1, INT_MAX);
       if (!page) {
         return "--page takes a gallery page number from 1 to " + std::to_string(INT_MAX) + ", not \"" + value + "\"";
       }
       options.galleryPage = int(*page);
       return std::nullopt;
     }},
    {"--renderer",
     [](const std::string& value, DesktopOptions& options) -> Problem {
       // Our names and SDL's: the phone's is OpenGL ES 2.
       for (auto [name, driver] : {std::pair{"software", "software"}, {"opengl", "opengl"}, {"gles2", "opengles2"}}) {
         // The value is compared with our name and the other half of the pair is stored: gles2
         // becomes "opengles2".
         if (value == name) {
           options.renderDriver = driver;
           return std::nullopt;
         }
       }
       return "--renderer takes software, opengl or gles2, not \"" + value + "\"";
     }},
    {"--seed",
     [](const std::string& value, DesktopOptions& options) -> Problem {
       // Any 64-bit number will do, negative ones too. The field is optional, so seed 0 still
       // counts as a seed.
       options.seed = wholeNumber(value);
       if (options.seed) return std::nullopt;
       return "--seed takes a whole number, not \"" + value + "\"";
     }},
    {"--now",
     [](const std::string& value, DesktopOptions& options) -> Problem {
       // Zero, the epoch itself, is allowed; times before it are not.
       std::optional<long long> now = numberFrom(value, 0, LLONG_MAX);
       if (!now) return "--now takes seconds since 1970-01-01 UTC, like 1700000000, not \"" + value + "\"";
       options.now = *now;
       return std::nullopt;
     }},
};

// The entry of that name in a table, or null.
template <class Entry, std::size_t Count>
const Entry* named(const Entry (&table)[Count], const std::string& name) {
  for (const Entry& entry : table) {
    // This compares the whole text, so an option and its value must be separate arguments:
    // "--lang=ja" matches no entry.
    if (name == entry.name) return &entry;
  }
  return nullptr;
}

// The XDG base directory rule: a relative $XDG_DATA_HOME is to be ignored.
std::string userDataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // An XDG_DATA_HOME of /srv/data gives /srv/data/mirelo4. An empty one is not absolute either, so
  // it falls through to HOME.
  if (xdg && std::filesystem::path(xdg).is_absolute()) return (std::filesystem::path(xdg) / "mirelo4").string();
  const char* home = std::getenv("HOME");
  if (home && *home) return (std::filesystem::path(home) / ".local/share/mirelo4").string();
  // Empty means that no folder could be found; parseDesktopOptions turns that into its error.
  return {};
}

}  // namespace

// The screen names are put in from startScreenNames, so that list follows the screens. The
// defaults quoted in the text are typed by hand and have to be changed along with the code that
// sets them.
std::string desktopUsage() {
  return "usage: mirelo4 [--lang ja|en|fr] [--size WxH] [--data-dir DIR] [--assets DIR] [--open-links]\n"
         "               [--renderer software|opengl|gles2] [--touch] [--verbose]\n"
         "               [--start SCREEN [--page N]] [--script FILE] [--record FILE] [--seed N] [--now EPOCH]\n"
         "       mirelo4 --headless (--frames N [--screenshot FILE] | --script FILE) [same options]\n"
         "plays the game in a window: the mouse is the finger, Escape or Backspace the back key.\n"
         "  --lang        the game's language (default: the locale SDL prefers (SDL_PREFERRED_LOCALES, else\n"
         "                LANG), else LC_ALL, LC_MESSAGES or LANG)\n"
         "  --size        the window's size in pixels (default 640x1138, a phone's 9:16, in a window; 640x960\n"
         "                headless); a window is scaled down to fit the screen\n"
         "  --data-dir    where progress and the device records go (default $XDG_DATA_HOME/mirelo4,\n"
         "                else ~/.local/share/mirelo4)\n"
         "  --assets      the assets folder (default: the source tree's, as the build knows it)\n"
         "  --open-links  hand http(s) links the game opens to the browser (they are always recorded in\n"
         "                links.log of the data folder)\n"
         "  --renderer    SDL's render driver for the window (default: SDL's best); gles2 draws as a phone does\n"
         "  --touch       mouse clicks come as SDL finger events, as a touch screen sends them\n"
         "  --start       the screen to open after the game's start-up: " +
         startScreenNames() +
         "\n"
         "                (default splash: the game as a player meets it, the splash then the home screen)\n"
         "  --gallery     the same as --start gallery: every sprite frame of the sheets, paged with the arrow\n"
         "                keys or the buttons\n"
         "  --page        the gallery page to open at (default 1; pages past the last wrap around)\n"
         "  --script      run the script's lines against the game (docs/script.md); headless, the app ends with\n"
         "                the script (exit 0, or 2 at a bad line); in a window, the game goes on after it\n"
         "  --record      write what the game receives (taps, drags, keys, trips to the background) to FILE as\n"
         "                a script that plays the run back: mirelo4 --script FILE\n"
         "  --seed        seed the game's random generator with N instead of the time\n"
         "  --now         start the game's clock at EPOCH (seconds since 1970 UTC); time runs on from there\n"
         "  --verbose     write the game's debugging lines to stderr too\n"
         "  --headless    no window: draw N frames offscreen, and with --screenshot save the last as a PNG;\n"
         "                or run --script, as fast as it goes\n";
}

// Stops at the first problem, sets error and returns nothing. On success error is left as it was,
// so the caller must go by the result and not by the text.
std::optional<DesktopOptions> parseDesktopOptions(const std::vector<std::string>& arguments, std::string& error) {
  DesktopOptions options;
  // Both folders start from paths fixed at build time. --assets replaces this one only; the
  // generated folder has no option.
  options.assetsDir = MIRELO4_SOURCE_ASSETS;
  options.generatedAssetsDir = MIRELO4_GENERATED_ASSETS;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    // A copy, because a shorthand replaces the name below.
    std::string option = arguments[i];
    if (const Flag* flag = named(kFlags, option)) {
      options.*(flag->field) = true;
      continue;
    }
    std::string value;
    // Shorthands are tried before the unknown check, since their names are in neither value table.
    // "--gallery" becomes "--start" with "gallery" and passes the same checks as if typed, and i
    // stays put because no second argument was used.
    if (const Shorthand* shorthand = named(kShorthands, option)) {
      option = shorthand->option;
      value = shorthand->value;
    } else if (!named(kTexts, option) && !named(kReaders, option)) {
      // Tested before the missing value, so a mistyped last option is called unknown instead of
      // being asked for a value.
      error = "unknown option " + option + "; see mirelo4 --help";
      return std::nullopt;
    } else if (i + 1 == arguments.size()) {
      error = option + " needs a value; see mirelo4 --help";
      return std::nullopt;
    } else {
      // Moving i on keeps the loop from reading the value as an option of its own.
      value = arguments[++i];
    }
    // Readers judge their values themselves, so the empty and leading-dash checks below do not
    // apply to them. "--seed -3" is a good seed, while "--record -3" is refused.
    if (const Reader* reader = named(kReaders, option)) {
      if (Problem problem = reader->read(value, options)) {
        error = *problem;
        return std::nullopt;
      }
    } else if (value.empty()) {
      error = option + " needs a non-empty value";
      return std::nullopt;
    } else if (value[0] == '-') {
      // A forgotten value would otherwise make the next option a path or a name.
      error =
          option + " needs a value, not the option " + value + " (write ./" + value + " for a path that starts with -)";
      return std::nullopt;
    } else {
      // The lookup cannot be null here: the name is known to be in one of the two value tables,
      // and it was not among the readers. A new shorthand must likewise stand for an option from
      // one of them.
      options.*(named(kTexts, option)->field) = value;
    }
  }
  // Help skips the checks that follow, so "--help --headless" works without frames or a script.
  // The data folder may still be empty in this result. A bad argument anywhere on the line fails
  // before this point, even beside --help.
  if (options.help) return options;
  // The default screen goes through this check as well, so it has to be a name findStartScreen
  // knows.
  if (!findStartScreen(options.start)) {
    error = "--start " + options.start + ": no such screen (yet); the screens are " + startScreenNames();
    return std::nullopt;
  }
  if (!options.headless && (options.frames > 0 || !options.screenshot.empty())) {
    error = "--frames and --screenshot draw offscreen: pass --headless with them";
    return std::nullopt;
  }
  // Exactly one of the two must be given. With neither, both sides are true; with 30 frames and a
  // script, both are false; either way they are equal and the run is refused. One alone makes them
  // differ.
  if (options.headless && (options.frames == 0) == options.script.empty()) {
    error = "--headless needs either --frames N, the number of frames to draw, or --script FILE";
    return std::nullopt;
  }
  // The environment is consulted only without --data-dir. The second test catches the case where
  // it gave nothing either.
  if (options.dataDir.empty()) options.dataDir = userDataFolder();
  if (options.dataDir.empty()) {
    error = "cannot tell the user's data folder (neither XDG_DATA_HOME nor HOME is set); pass --data-dir DIR";
    return std::nullopt;
  }
  return options;
}
