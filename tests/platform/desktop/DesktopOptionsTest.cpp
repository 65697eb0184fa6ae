/*
 * Parses command lines into DesktopOptions and checks the fields, the defaults, the choice of data
 * folder and the refusals, then how a window is fitted to a screen. A refused command line gives
 * an empty optional and a message, which the local parse helper passes on only to tests that ask
 * for it. Without --data-dir the result depends on XDG_DATA_HOME and HOME, so the tests about that
 * folder hold a guard object that clears both variables and restores them when it goes out of
 * scope.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "platform/desktop/DesktopApp.h"
#include "platform/desktop/DesktopOptions.h"
#include "tests/kit/TempFolder.h"

namespace {

using Arguments = std::vector<std::string>;

// Sets the variables the data folder comes from for one test and puts back what was there.
class DataFolderEnvironment {
 public:
  DataFolderEnvironment() {
    for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
      const char* value = std::getenv(name);
      // Copied into a string before the variable is removed, since the pointer from getenv may not
      // stay valid. An unset variable is kept as nullopt, which differs from one set to "".
      saved_.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
      unsetenv(name);
    }
  }
  // Being a destructor, this also runs when an ASSERT leaves the test early.
  ~DataFolderEnvironment() {
    for (const auto& [name, value] : saved_) {
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// The message is copied out on success as well as on failure, so a caller's string never keeps
// stale text.
std::optional<DesktopOptions> parse(const Arguments& arguments, std::string* error = nullptr) {
  std::string message;
  std::optional<DesktopOptions> options = parseDesktopOptions(arguments, message);
  if (error) *error = message;
  return options;
}

}  // namespace

TEST(DesktopOptions, EveryOptionIsReadIntoItsField) {
  // Two command lines are needed to cover the options, because --headless accepts either --frames
  // or --script but not both. --gallery has no field of its own: it sets start to "gallery".
  auto options =
      parse({"--lang", "ja", "--size", "768x1024", "--data-dir", "/tmp/d", "--assets", "/tmp/a", "--gallery",
             "--open-links", "--verbose", "--headless", "--frames", "30", "--screenshot", "/tmp/s.png", "--page", "4"});
  ASSERT_TRUE(options);
  EXPECT_EQ(options->language, engine::kLanguageJapanese);
  EXPECT_EQ(options->frameWidth, 768);
  EXPECT_EQ(options->frameHeight, 1024);
  EXPECT_EQ(options->dataDir, "/tmp/d");
  EXPECT_EQ(options->assetsDir, "/tmp/a");
  EXPECT_EQ(options->start, "gallery");
  EXPECT_TRUE(options->openLinks);
  EXPECT_TRUE(options->verbose);
  EXPECT_TRUE(options->headless);
  EXPECT_EQ(options->frames, 30);
  EXPECT_EQ(options->galleryPage, 4);
  EXPECT_EQ(options->screenshot, "/tmp/s.png");

  // A clock past 2038, which a 32-bit long cannot hold: taken on every build.
  options = parse({"--data-dir", "/tmp/d", "--start", "home", "--script", "run.mscript", "--seed", "-7", "--now",
                   "2240000000", "--headless", "--record", "run.record.mscript"});
  ASSERT_TRUE(options);
  EXPECT_EQ(options->start, "home");
  EXPECT_EQ(options->script, "run.mscript");
  EXPECT_EQ(options->record, "run.record.mscript");
  // A value may begin with a minus sign when it is a number; "-7" is not mistaken for an option,
  // while "-h" after --script is.
  EXPECT_EQ(options->seed, -7);
  EXPECT_EQ(options->now, 2240000000);
}

TEST(DesktopOptions, WithoutOptionsTheWindowUsesTheEnvironmentsLanguageAndTheSourceAssets) {
  // The folder is given so that the outcome does not hang on the environment of the machine.
  auto options = parse({"--data-dir", "/tmp/d"});
  ASSERT_TRUE(options);
  // Language, seed and clock stay empty optionals when not passed, so "not given" can be told from
  // a real value such as 0.
  EXPECT_FALSE(options->language);
  EXPECT_EQ(options->frameWidth, 0) << "fitted to the screen";
  EXPECT_FALSE(options->headless);
  EXPECT_FALSE(options->openLinks);
  EXPECT_FALSE(options->verbose) << "quiet unless asked";
  EXPECT_EQ(options->assetsDir, kit::sourceDir() + "/assets");
  EXPECT_EQ(options->generatedAssetsDir, kit::binaryDir() + "/assets");
  EXPECT_EQ(options->start, "splash") << "the game as a player meets it";
  EXPECT_FALSE(options->seed);
  EXPECT_FALSE(options->now);
}

TEST(DesktopOptions, LanguagesAreTheThreeTheEngineKnows) {
  const struct {
    const char* name;
    int code;
  } cases[] = {{"ja", engine::kLanguageJapanese}, {"en", engine::kLanguageEnglish}, {"fr", engine::kLanguageFrench}};
  for (const auto& c : cases) EXPECT_EQ(parse({"--lang", c.name, "--data-dir", "/d"})->language, c.code) << c.name;
}

TEST(DesktopOptions, TheDataFolderFollowsTheXdgRuleThenHome) {
  const struct {
    const char* xdg;
    const char* home;
    const char* folder;
  } cases[] = {
      {"/x/data", "/home/u", "/x/data/mirelo4"},
      {nullptr, "/home/u", "/home/u/.local/share/mirelo4"},
      {"relative/data", "/home/u", "/home/u/.local/share/mirelo4"},
  };
  for (const auto& c : cases) {
    // Made anew for each case, so a nullptr entry really means unset and no value leaks from the
    // case before. The third case shows that a relative XDG_DATA_HOME is ignored: "relative/data"
    // with HOME /home/u gives /home/u/.local/share/mirelo4.
    DataFolderEnvironment environment;
    if (c.xdg) setenv("XDG_DATA_HOME", c.xdg, 1);
    if (c.home) setenv("HOME", c.home, 1);
    EXPECT_EQ(parse({})->dataDir, c.folder) << (c.xdg ? c.xdg : "(no XDG_DATA_HOME)");
  }
}

TEST(DesktopOptions, MistakesAreRefusedWithAMessageThatSaysWhatToPass) {
  // Each case pairs a command line with a fragment its message must contain. Numbers are refused
  // for trailing characters ("640x960px"), for being out of range ("0") and for not fitting an int
  // ("99999999999"), not cut short or wrapped.
  const struct {
    Arguments arguments;
    const char* says;
  } cases[] = {
      {{"--fullscreen"}, "unknown option --fullscreen"},
      {{"--lang"}, "--lang needs a value"},
      {{"--lang", "de"}, "ja, en or fr"},
      {{"--size", "640"}, "WIDTHxHEIGHT"},
      {{"--size", "0x960"}, "WIDTHxHEIGHT"},
      {{"--size", "640x-960"}, "WIDTHxHEIGHT"},
      {{"--size", "99999x960"}, "WIDTHxHEIGHT"},
      {{"--size", "640x960px"}, "WIDTHxHEIGHT"},
      {{"--headless", "--frames", "0"}, "--frames takes a whole number from 1 to 2147483647, not \"0\""},
      {{"--headless", "--frames", "ten"}, "from 1 to 2147483647"},
      {{"--headless", "--frames", "99999999999"}, "from 1 to 2147483647"},
      {{"--headless"}, "--headless needs either --frames N"},
      {{"--headless", "--frames", "3", "--script", "a.mscript"}, "--headless needs either --frames N"},
      {{"--start", "credits"}, "--start credits: no such screen (yet); the screens are splash, gallery"},
      {{"--seed", "1.5"}, "--seed takes a whole number"},
      {{"--now", "-1"}, "--now takes seconds since 1970-01-01 UTC"},
      {{"--now", "noon"}, "--now takes seconds since 1970-01-01 UTC"},
      {{"--frames", "3"}, "pass --headless"},
      {{"--screenshot", "/tmp/a.png"}, "pass --headless"},
      {{"--data-dir", ""}, "non-empty"},
      {{"--data-dir", "--headless"}, "--data-dir needs a value, not the option --headless"},
      {{"--script", "-h"}, "--script needs a value, not the option -h"},
      {{"--gallery", "--page", "0"}, "--page takes a gallery page number from 1 to 2147483647"},
      {{"--gallery", "--page", "99999999999999999999"}, "from 1 to 2147483647"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(parse(c.arguments, &error)) << c.arguments[0];
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

// The default window, 640 x 1138, on a screen that fits 1100 points of height: still 9:16 or taller after the
// rounding, so the game lays itself out for a tall phone.
TEST(DesktopWindow, AFittedWindowKeepsItsShapeOrComesOutTaller) {
  const struct {
    float roomWidth;
    float roomHeight;
  } rooms[] = {{1152, 990}, {1000, 700}, {2000, 2000}, {300, 2000}};
  for (const auto& room : rooms) {
    // fitInto changes both values in place, so each room starts again from the default size.
    int width = 640;
    int height = 1138;
    DesktopApp::fitInto(width, height, room.roomWidth, room.roomHeight);
    EXPECT_LE(width, std::max(640.0f, room.roomWidth)) << room.roomHeight;
    // The margin is thin: 1138 / 640 is 1.7781 against 1.7778. In the 990 high room the exact
    // width is about 556.8; 557 x 990 would come out too wide at 1.7774, while 556 x 990 gives
    // 1.7806.
    EXPECT_GE(static_cast<double>(height) / width, 16.0 / 9.0) << width << "x" << height;
    // One point over is allowed for rounding. In the 2000 x 2000 room the limit is 1139, so a
    // large screen must not enlarge the window.
    EXPECT_LE(height, std::min(1138.0f, room.roomHeight) + 1) << width << "x" << height;
  }
}

TEST(DesktopOptions, WithNoWayToTellTheDataFolderItAsksForOne) {
  // With both variables cleared and no --data-dir, nothing is left to derive the folder from.
  DataFolderEnvironment environment;
  std::string error;
  EXPECT_FALSE(parse({}, &error));
  EXPECT_NE(error.find("--data-dir"), std::string::npos) << error;
}

TEST(DesktopOptions, HelpNeedsNothingElse) {
  // The same bare environment that makes an empty command line fail, so --help must succeed
  // without a data folder.
  DataFolderEnvironment environment;
  auto options = parse({"--help"});
  ASSERT_TRUE(options);
  EXPECT_TRUE(options->help);
  EXPECT_NE(desktopUsage().find("--headless"), std::string::npos);
}
