// Every README screen drawn in a real window by SDL's OpenGL ES 2 driver (a phone's, here Mesa's on the CPU under
// Xvfb) against the same screen drawn by SDL's software driver: the same pixels within a small tolerance.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "tests/kit/MakerServer.h"
#include "tests/kit/PictureFiles.h"
#include "tests/kit/ScriptRun.h"
#include "tests/kit/Xvfb.h"

namespace fs = std::filesystem;

namespace {

// A pixel matches when one of the other picture's pixels at most one pixel away has every channel within this
// much of it: the drivers round blending and filtering apart, and place an edge that falls between two pixels
// on either side of it.
constexpr int kChannelTolerance = 8;
// Of a screen's pixels, at most this share may match worse.
constexpr double kLargerShare = 0.001;
// The gallery's pages shrink every picture by a factor of its own, the record screen's best runs show each
// run's death picture shrunk into its row, and the web views of the home, game and more-apps screens (on a
// Japanese device) their pages' pictures shrunk into the view: there the drivers' nearest sampling picks neighbouring
// texels of detailed pictures, so more pixels differ, each still a texel of the same picture.
constexpr double kShrunkShare = 0.025;

bool showsShrunkPictures(const std::string& file) {
  return file.rfind("gallery-", 0) == 0 || file == "record-best.png" || file.rfind("home", 0) == 0 ||
         file.rfind("game-", 0) == 0 || file == "more-apps.png";
}

int channelDifference(const std::uint8_t* a, const std::uint8_t* b) {
  int largest = 0;
  for (int c = 0; c < 4; ++c) largest = std::max(largest, std::abs(int(a[c]) - int(b[c])));
  return largest;
}

// The smallest difference between pixel (x, y) of `a` and the pixels of `b` around it.
int nearestDifference(const engine::PictureData& a, const engine::PictureData& b, int x, int y) {
  int best = 255;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      int bx = x + dx;
      int by = y + dy;
      if (bx < 0 || by < 0 || bx >= b.getWidth() || by >= b.getHeight()) continue;
      best = std::min(best, channelDifference(a.row(y) + x * 4, b.row(by) + bx * 4));
    }
  }
  return best;
}

const fs::path kScripts = fs::path(MIRELO4_SOURCE_DIR) / "scripts/screenshots";

std::string textOf(const fs::path& path) { return engine::FileUtils::readFile(path.string()).value_or(""); }

// The README's screenshot script with its pictures going to the run's folder, ending the window once done. A
// window's waits are real time, so each picture waits a second more for what moves on the screen to settle
// the same in both runs.
std::string inWindow(const std::string& script) {
  std::string settled = std::regex_replace(script, std::regex("^screenshot docs/screenshots/", std::regex::multiline),
                                           "wait 1\nscreenshot ");
  return settled + "kill\n";
}

std::vector<std::string> screenshotsOf(const std::string& script) {
  std::vector<std::string> files;
  std::regex line("^screenshot docs/screenshots/(\\S+)", std::regex::multiline);
  for (std::sregex_iterator it(script.begin(), script.end(), line), end; it != end; ++it) {
    files.push_back((*it)[1]);
  }
  return files;
}

// The script in the language the comparison plays it in: the README's scripts are in Japanese, and each is
// played in English too, as scripts/take-screenshots plays its twin (the same scenes with English texts and
// lettered pictures). A script without a language (the splash) plays as it is.
std::string inLanguage(const std::string& script, const std::string& language) {
  std::size_t firstLine = script.find('\n');
  return std::regex_replace(script.substr(0, firstLine), std::regex("--lang ja"), "--lang " + language) +
         script.substr(firstLine);
}

// The options a launch adds for its "#first-day N" line: the assets scripts/first-day-assets copies into the
// run's data folder, whose catalogue offers no food before day N.
std::vector<std::string> firstDayOptions(const std::string& script, const kit::ScriptRun& run) {
  std::smatch day;
  if (!std::regex_search(script, day, std::regex("^#first-day (\\d+)", std::regex::multiline))) return {};
  std::string assets = run.dataFolder().path() + "/first-day-assets";
  std::string command = "'" MIRELO4_SOURCE_DIR "/scripts/first-day-assets' " + day[1].str() + " '" + assets + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return {"--assets", assets};
}

// The record screen's script plays three runs first, minutes in real time: they are played headless, and the
// window opens on the record screen they leave, for the part of the script from its last "tap record" on.
constexpr const char* kRecordScript = "record-screen.mscript";
constexpr const char* kToRecord = "tap record\n";

// Plays the script (after the launches its "#after" lines name) in a window with that render driver; the
// folder where its screenshots are.
std::string play(const std::string& name, const std::string& language, const std::string& driver,
                 const kit::Xvfb& display, kit::ScriptRun& run, kit::MakerServer& server) {
  run.makerServer = server.baseUrl();
  run.passRunOptions = false;
  std::vector<std::string> options = {"--seed", "1", "--now", "1700000000"};
  run.arguments = options;
  std::string script = inLanguage(textOf(kScripts / name), language);
  if (name == kRecordScript) {
    std::size_t last = script.rfind(kToRecord);
    kit::ScriptRun::Result runs = run.play(script.substr(0, last));
    EXPECT_EQ(runs.exitCode, 0) << runs.output;
    script = "#! --start record --lang " + language + "\n" + script.substr(last + std::string(kToRecord).size());
  }
  run.display = display.display();
  options.insert(options.end(), {"--renderer", driver});
  // playLaunch: one launch in the window, with the options its own lines ask for.
  auto playLaunch = [&](const std::string& launch) {
    run.arguments = options;
    std::vector<std::string> firstDay = firstDayOptions(launch, run);
    run.arguments.insert(run.arguments.end(), firstDay.begin(), firstDay.end());
    return run.play(inWindow(launch));
  };
  std::smatch after;
  std::string rest = script;
  while (std::regex_search(rest, after, std::regex("^#after (\\S+)", std::regex::multiline))) {
    kit::ScriptRun::Result earlier = playLaunch(inLanguage(textOf(kScripts / after[1].str()), language));
    EXPECT_EQ(earlier.signal, SIGKILL) << after[1] << " with " << driver << ":\n" << earlier.output;
    rest = after.suffix();
  }
  kit::ScriptRun::Result result = playLaunch(script);
  EXPECT_EQ(result.signal, SIGKILL) << name << " with " << driver << ":\n" << result.output;
  EXPECT_NE(result.output.find("render: " + std::string(driver == "gles2" ? "opengles2" : driver)), std::string::npos)
      << result.output;
  return run.workFolder().path();
}

// A README script and the language it is played in.
struct Screen {
  const char* script;
  const char* language;
};

class RenderDrivers : public testing::TestWithParam<Screen> {};

TEST_P(RenderDrivers, DrawTheReadmeScreenAlike) {
#ifdef MIRELO4_UNDER_EMULATOR
  // Measured on the arm64 suite: there both drivers draw, but the app runs many times slower under qemu and a
  // window's waits are real time, so what moves on the game and record screens is caught at other moments by
  // the two runs (game-day 7.7% of its pixels apart). The comparison is the host build's.
  GTEST_SKIP() << "the app runs under qemu: a window's real-time waits do not settle both drivers' runs alike";
#endif
  kit::Xvfb display;
  ASSERT_TRUE(display.isRunning());
  kit::MakerServer softwareServer;
  kit::MakerServer gles2Server;
  kit::ScriptRun softwareRun;
  kit::ScriptRun gles2Run;
  const Screen& screen = GetParam();
  std::string software = play(screen.script, screen.language, "software", display, softwareRun, softwareServer);
  std::string gles2 = play(screen.script, screen.language, "gles2", display, gles2Run, gles2Server);
  for (const std::string& file : screenshotsOf(textOf(kScripts / screen.script))) {
    SCOPED_TRACE(file);
    auto a = kit::readPngFile(software + "/" + file);
    auto b = kit::readPngFile(gles2 + "/" + file);
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->getWidth(), b->getWidth());
    ASSERT_EQ(a->getHeight(), b->getHeight());
    int largest = 0;
    long larger = 0;
    for (int y = 0; y < a->getHeight(); ++y) {
      for (int x = 0; x < a->getWidth(); ++x) {
        int difference = nearestDifference(*a, *b, x, y);
        largest = std::max(largest, difference);
        if (difference > kChannelTolerance) ++larger;
      }
    }
    double share = double(larger) / (double(a->getWidth()) * a->getHeight());
    RecordProperty(file, "largest " + std::to_string(largest) + ", over tolerance " + std::to_string(share));
    std::printf("%s: largest difference %d, share of pixels over %d: %.5f\n", file.c_str(), largest, kChannelTolerance,
                share);
    EXPECT_LE(share, showsShrunkPictures(file) ? kShrunkShare : kLargerShare) << "largest difference " << largest;
  }
}

// Every README script, in Japanese and (but the splash, which has no texts) in English.
INSTANTIATE_TEST_SUITE_P(Readme, RenderDrivers,
                         testing::ValuesIn(std::vector<Screen>{{"splash.mscript", "ja"},
                                                               {"home.mscript", "ja"},
                                                               {"home.mscript", "en"},
                                                               {"cross-promotion.mscript", "ja"},
                                                               {"cross-promotion.mscript", "en"},
                                                               {"gallery.mscript", "ja"},
                                                               {"gallery.mscript", "en"},
                                                               {"game-day.mscript", "ja"},
                                                               {"game-day.mscript", "en"},
                                                               {"game-eat.mscript", "ja"},
                                                               {"game-eat.mscript", "en"},
                                                               {"game-death.mscript", "ja"},
                                                               {"game-death.mscript", "en"},
                                                               {"game-nothing-found.mscript", "ja"},
                                                               {"game-nothing-found.mscript", "en"},
                                                               {"game-taru-power.mscript", "ja"},
                                                               {"game-taru-power.mscript", "en"},
                                                               {"record-screen.mscript", "ja"},
                                                               {"record-screen.mscript", "en"}}),
                         [](const testing::TestParamInfo<Screen>& info) {
                           std::string name = fs::path(info.param.script).stem().string();
                           std::replace(name.begin(), name.end(), '-', '_');
                           return std::string(info.param.language) == "ja" ? name : name + "_" + info.param.language;
                         });

}  // namespace
