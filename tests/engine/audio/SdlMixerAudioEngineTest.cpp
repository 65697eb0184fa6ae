/*
 * Drives the SDL_mixer engine through the SimpleAudioEngine interface, using a generated tone as
 * both music and effect. The fixture picks the SDL driver and writes two sound files, then each
 * test opens an engine and judges it by the ids it returns, its playing state and the captured
 * log. The driver variable has to be set before open(), because SDL reads it when audio starts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/NullAudioEngine.h"
#include "engine/audio/SdlMixerAudioEngine.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "tests/kit/TempFolder.h"

using engine::NullAudioEngine;
using engine::SdlMixerAudioEngine;
using engine::SimpleAudioEngine;

namespace {

// Half a second of a 440 Hz tone as 16-bit mono PCM WAV, which SDL_mixer reads as music and as effect.
std::string toneWav() {
  constexpr std::uint32_t kRate = 22050;
  // Half of 22050 gives 11025 samples; at two bytes each the sound data takes 22050 bytes.
  constexpr std::uint32_t kSamples = kRate / 2;
  std::string bytes;
  // WAV numbers are stored low byte first, so the bytes are shifted out one at a time whatever the
  // machine's own order. For example, 22050 is 0x5622 and is written as 22 56 00 00.
  auto u32 = [&bytes](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes += char((v >> (8 * i)) & 0xff);
  };
  auto u16 = [&bytes](std::uint16_t v) {
    bytes += char(v & 0xff);
    bytes += char(v >> 8);
  };
  bytes += "RIFF";
  // The RIFF size counts what follows this field: 36 bytes of headers plus 22050 of samples, 22086
  // in all.
  u32(36 + kSamples * 2);
  bytes += "WAVEfmt ";
  // Length of the format fields that follow: 2 + 2 + 4 + 4 + 2 + 2 bytes.
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kRate);
  // Bytes per second: 22050 samples of two bytes, 44100.
  u32(kRate * 2);
  // Bytes per sample across all channels, then bits per sample; both must agree with the mono
  // 16-bit data written below.
  u16(2);
  u16(16);
  bytes += "data";
  u32(kSamples * 2);
  for (std::uint32_t i = 0; i < kSamples; ++i) {
    // The peak of 8000 is about a quarter of the 16-bit range. The value goes through int16_t
    // first because converting a negative double straight to an unsigned type is undefined.
    u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 2 * M_PI * 440 / kRate))));
  }
  return bytes;
}

// SDL's dummy driver stands in for a sound card: it mixes in real time and throws the samples away, so
// the whole SDL_mixer path runs on machines without one.
class SdlMixerAudioEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The last argument makes this replace a driver already set in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::setLogSink([this](const std::string& line) { logLines.push_back(line); });
    previousRoot = engine::FileUtils::getInstance()->assetsRoot();
    engine::FileUtils::getInstance()->setAssetsRoot(assets.path());
    kit::writeFile(assets.file("sounds/tone.wav"), toneWav());
    // The same tone under a second name, for switching from one track to another.
    kit::writeFile(assets.file("sounds/other.wav"), toneWav());
  }
  void TearDown() override {
    unsetenv("SDL_AUDIODRIVER");
    engine::FileUtils::getInstance()->setAssetsRoot(previousRoot);
    // Drops the lambda that holds `this` before the fixture goes away.
    engine::setLogSink({});
  }

  // The SDL_mixer engine on the dummy device; fails the test when it fell back to silence.
  std::unique_ptr<SimpleAudioEngine> openMixer() {
    std::unique_ptr<SimpleAudioEngine> audio = SdlMixerAudioEngine::open();
    // EXPECT is used because ASSERT needs a function returning void. The callers' ASSERT_TRUE then
    // only guards against null. The first log line is printed on failure, as it may tell why the
    // device did not open.
    EXPECT_NE(dynamic_cast<SdlMixerAudioEngine*>(audio.get()), nullptr) << (logLines.empty() ? "" : logLines[0]);
    return audio;
  }

  bool logged(const std::string& part) const {
    for (const std::string& line : logLines) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }

  kit::TempFolder assets;
  std::string previousRoot;
  std::vector<std::string> logLines;
};

}  // namespace

TEST_F(SdlMixerAudioEngineTest, WithoutAnAudioDeviceFallsBackToSilenceWithOneLogLine) {
  // Replaces the dummy driver chosen in SetUp with a name SDL does not know, so opening the device
  // fails.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::unique_ptr<SimpleAudioEngine> audio = SdlMixerAudioEngine::open();
  EXPECT_NE(dynamic_cast<NullAudioEngine*>(audio.get()), nullptr);
  ASSERT_EQ(logLines.size(), 1u);
  EXPECT_NE(logLines[0].find("no audio device"), std::string::npos) << logLines[0];
}

TEST_F(SdlMixerAudioEngineTest, MusicPlaysPausesResumesAndStops) {
  auto audio = openMixer();
  ASSERT_TRUE(audio);
  // Looped, so the half-second tone cannot run out before the checks.
  audio->playBackgroundMusic("sounds/tone.wav", true);
  EXPECT_TRUE(audio->isBackgroundMusicPlaying());
  audio->pauseBackgroundMusic();
  // Paused music counts as not playing.
  EXPECT_FALSE(audio->isBackgroundMusicPlaying());
  audio->resumeBackgroundMusic();
  EXPECT_TRUE(audio->isBackgroundMusicPlaying());
  audio->stopBackgroundMusic(false);
  EXPECT_FALSE(audio->isBackgroundMusicPlaying());
}

TEST_F(SdlMixerAudioEngineTest, ATrackStartedWhileTheMusicIsPausedPlays) {
  auto audio = openMixer();
  ASSERT_TRUE(audio);
  audio->playBackgroundMusic("sounds/tone.wav", true);
  audio->pauseBackgroundMusic();
  audio->playBackgroundMusic("sounds/other.wav", true);
  // The pause belonged to the earlier track; a newly started one must not inherit it.
  EXPECT_TRUE(audio->isBackgroundMusicPlaying());
}

TEST_F(SdlMixerAudioEngineTest, AReleasedTrackLoadsAgainWhenPlayedAgain) {
  auto audio = openMixer();
  ASSERT_TRUE(audio);
  audio->preloadBackgroundMusic("sounds/tone.wav");
  audio->playBackgroundMusic("sounds/tone.wav", true);
  // Passing true releases the preloaded track, so the next play has to load the file again instead
  // of using the released one.
  audio->stopBackgroundMusic(true);
  audio->playBackgroundMusic("sounds/tone.wav", true);
  EXPECT_TRUE(audio->isBackgroundMusicPlaying());
  // The message is evaluated only when the check fails, and then logLines has a first element.
  EXPECT_TRUE(logLines.empty()) << logLines[0];
}

TEST_F(SdlMixerAudioEngineTest, AMissingSoundIsLoggedByNameAndPlaysNothing) {
  auto audio = openMixer();
  ASSERT_TRUE(audio);
  audio->playBackgroundMusic("sounds/tone.wav", true);
  audio->playBackgroundMusic("sounds/missing.mp3", true);
  // The tone was looping, so silence here means that the failed request still ended the earlier
  // track.
  EXPECT_FALSE(audio->isBackgroundMusicPlaying());
  EXPECT_EQ(audio->playEffect("sounds/missing-effect.mp3", false, 1, 0, 1), SimpleAudioEngine::kNoEffect);
  EXPECT_TRUE(logged("sounds/missing.mp3 not found"));
  EXPECT_TRUE(logged("sounds/missing-effect.mp3 not found"));
}

TEST_F(SdlMixerAudioEngineTest, EachPlayedEffectGetsAFreshId) {
  auto audio = openMixer();
  ASSERT_TRUE(audio);
  unsigned int first = audio->playEffect("sounds/tone.wav", false, 1, 0, 1);
  // Stopping the first effect frees its channel for the second. Ids that were plain channel
  // numbers could repeat here, and an old id would then control the new sound.
  audio->stopEffect(first);
  unsigned int second = audio->playEffect("sounds/tone.wav", false, 1, 0, 1);
  EXPECT_NE(first, SimpleAudioEngine::kNoEffect);
  EXPECT_NE(second, SimpleAudioEngine::kNoEffect);
  EXPECT_NE(first, second);
}

TEST_F(SdlMixerAudioEngineTest, MoreEffectsThanChannelsDropTheExtraOnesWithALogLine) {
  auto audio = openMixer();
  ASSERT_TRUE(audio);
  // Looped effects keep their channels busy, so after kChannels of them the next play has no
  // channel left.
  for (int i = 0; i < SdlMixerAudioEngine::kChannels; ++i) {
    EXPECT_NE(audio->playEffect("sounds/tone.wav", true, 1, 0, 1), SimpleAudioEngine::kNoEffect) << i;
  }
  EXPECT_EQ(audio->playEffect("sounds/tone.wav", true, 1, 0, 1), SimpleAudioEngine::kNoEffect);
  EXPECT_TRUE(logged("cannot play the effect sounds/tone.wav"));
  audio->stopAllEffects();
  // Stopping everything gives the channels back, so playing works again.
  EXPECT_NE(audio->playEffect("sounds/tone.wav", true, 1, 0, 1), SimpleAudioEngine::kNoEffect);
}

TEST_F(SdlMixerAudioEngineTest, UnloadingAPlayingEffectStopsItFirst) {
  auto audio = openMixer();
  ASSERT_TRUE(audio);
  unsigned int id = audio->playEffect("sounds/tone.wav", true, 1, 0.5f, 0.5f);
  // A paused effect still holds its channel and its sound, so unloading has to deal with it just
  // as with an audible one.
  audio->pauseEffect(id);
  audio->unloadEffect("sounds/tone.wav");
  // The id is stale now: these must not touch the freed sound.
  audio->resumeEffect(id);
  audio->resumeAllEffects();
  // The unloaded file can be played again, which means loading it anew.
  EXPECT_NE(audio->playEffect("sounds/tone.wav", false, 1, 0, 1), SimpleAudioEngine::kNoEffect);
}

TEST_F(SdlMixerAudioEngineTest, AskingForAnotherPitchIsLoggedOnce) {
  auto audio = openMixer();
  ASSERT_TRUE(audio);
  audio->playEffect("sounds/tone.wav", false, 1.5f, 0, 1);
  audio->playEffect("sounds/tone.wav", false, 0.5f, 0, 1);
  // The whole log is compared: two calls with different pitches, 1.5 and 0.5, leave one line
  // between them.
  EXPECT_EQ(logLines,
            std::vector<std::string>{"audio: SDL_mixer cannot change pitch; effects play at their own pitch"});
}

TEST_F(SdlMixerAudioEngineTest, KeepsVolumesClamped) {
  auto audio = openMixer();
  ASSERT_TRUE(audio);
  // Asks for values past both ends: 3 is kept as 1 and -1 as 0.
  audio->setBackgroundMusicVolume(3.0f);
  audio->setEffectsVolume(-1.0f);
  EXPECT_EQ(audio->getBackgroundMusicVolume(), 1.0f);
  EXPECT_EQ(audio->getEffectsVolume(), 0.0f);
}
