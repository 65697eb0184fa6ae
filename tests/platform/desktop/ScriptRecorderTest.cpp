/*
 * Feeds a ScriptRecorder frame times and input events by hand and compares the file it leaves with
 * the expected script text. The tests give the time themselves through passTime, so the waits are
 * exact values. A last test checks playbackOptions, whose result is a list of option words like
 * the one writeOptions puts on the script's first line.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"
#include "platform/desktop/DesktopOptions.h"
#include "platform/desktop/ScriptRecorder.h"
#include "tests/kit/Kit.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

InputEvent at(InputEvent::Kind kind, float x, float y) { return InputEvent{kind, engine::Vec2(x, y)}; }

InputEvent bare(InputEvent::Kind kind) { return InputEvent{kind, engine::Vec2()}; }

// A file that cannot be read gives "(no file)", so a failed comparison says so instead of showing
// an empty text.
std::string textOf(const std::string& file) { return engine::FileUtils::readFile(file).value_or("(no file)"); }

}  // namespace

TEST(ScriptRecorderTest, WritesEachCommandAsItComesAfterAWaitInWholeFramesFromTheEndOfTheFirstFrame) {
  kit::Kit kit;
  std::string file = kit.dataFolder().file("run.mscript");
  // None of this text is expected below, which shows that create starts the file afresh rather
  // than appending.
  kit::writeFile(file, "an older recording\n");
  std::string error;
  std::unique_ptr<ScriptRecorder> recorder = ScriptRecorder::create(file, error);
  ASSERT_TRUE(recorder) << error;
  recorder->writeOptions({"--seed", "1", "--lang", "ja"});
  // A script's first line runs at the end of the first frame: no wait before it.
  recorder->passTime(kFrame);
  recorder->record(at(InputEvent::Kind::Tap, 320, 480.5f));
  // No time passes between the tap and this event, so no wait line comes between them.
  recorder->record(bare(InputEvent::Kind::Background));
  for (int frame = 0; frame < 3; ++frame) recorder->passTime(kFrame);
  recorder->record(bare(InputEvent::Kind::Foreground));
  // A window's uneven frames of 24 ms (1.44 frames each) round to the nearest frame of the time so far, so the
  // replay does not drift: 1, 2, 1, 2 frames.
  for (float y : {1.0f, 2.0f, 3.0f, 4.0f}) {
    // The totals are 1.44, 2.88, 4.32 and 5.76 frames, which round to 1, 3, 4 and 6; each wait is
    // the step from the rounded total before it.
    recorder->passTime(0.024);
    recorder->record(at(InputEvent::Kind::FingerMove, 10, y));
  }
  EXPECT_EQ(textOf(file),
            "#! --seed 1 --lang ja\ntap 320 480.5\nbackground\nwait 0.05\nforeground\nwait 0.016667\n"
            "finger move 10 1\nwait 0.033333\nfinger move 10 2\nwait 0.016667\nfinger move 10 3\nwait 0.033333\n"
            "finger move 10 4\n")
      << "each line is in the file as soon as it is recorded";

  // Two days in the background and a second: a wait line holds a day at most.
  recorder->passTime(2 * 86400 + 1);
  // The closing waits are written when the recorder is destroyed, so the file is read only after
  // this.
  recorder.reset();
  EXPECT_EQ(textOf(file).substr(textOf(file).find("finger move 10 4\n")),
            "finger move 10 4\nwait 86400\nwait 86400\nwait 1\n")
      << "the time since the last command closes the recording";
}

TEST(ScriptRecorderTest, AFileThatCannotBeWrittenIsRefusedWithWhatToCheck) {
  kit::Kit kit;
  std::string error;
  EXPECT_FALSE(ScriptRecorder::create(kit.dataFolder().file("no/such/folder/run.mscript"), error));
  EXPECT_NE(error.find("cannot write the recording to "), std::string::npos) << error;
  EXPECT_NE(error.find("check its folder exists and is writable"), std::string::npos) << error;
}

TEST(ScriptRecorderTest, ThePlaybackOptionsNameTheSeedClockScreenLanguageAndFrame) {
  DesktopOptions options;
  options.seed = 42;
  options.now = 1700000000;
  options.start = "record";
  EXPECT_EQ(playbackOptions(options, engine::kLanguageFrench, 576, 864),
            (std::vector<std::string>{"--seed", "42", "--now", "1700000000", "--start", "record", "--lang", "fr",
                                      "--size", "576x864"}));
  // Only the gallery start brings a --page option, placed straight after --start.
  options.start = "gallery";
  options.galleryPage = 3;
  EXPECT_EQ(playbackOptions(options, engine::kLanguageJapanese, 640, 960),
            (std::vector<std::string>{"--seed", "42", "--now", "1700000000", "--start", "gallery", "--page", "3",
                                      "--lang", "ja", "--size", "640x960"}));
}
