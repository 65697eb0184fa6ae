/*
 * Checks the audio engine that writes calls down instead of playing sound, then the rule that
 * SimpleAudioEngine has an instance even when none is installed. The NullAudioEngine tests use
 * local engines and share nothing. The last test changes the static instance, and therefore sets
 * it to null both at its start and at its end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/NullAudioEngine.h"

using engine::NullAudioEngine;
using engine::SimpleAudioEngine;

TEST(NullAudioEngine, RecordsEachCallAsOneLineWithItsArguments) {
  // Flags are recorded as words (loop or once, release or keep) and numbers without trailing
  // zeros, so 1.0f reads "1". The line holds the value asked for: setEffectsVolume(2.0f) is
  // recorded as 2, although the volume kept is clamped.
  const struct {
    std::function<void(NullAudioEngine&)> call;
    const char* line;
  } cases[] = {
      {[](NullAudioEngine& a) { a.preloadBackgroundMusic("sounds/bgm.mp3"); }, "preloadBackgroundMusic sounds/bgm.mp3"},
      {[](NullAudioEngine& a) { a.playBackgroundMusic("sounds/a.mp3", true); },
       "playBackgroundMusic sounds/a.mp3 loop"},
      {[](NullAudioEngine& a) { a.playBackgroundMusic("sounds/a.mp3", false); },
       "playBackgroundMusic sounds/a.mp3 once"},
      {[](NullAudioEngine& a) { a.stopBackgroundMusic(true); }, "stopBackgroundMusic release"},
      {[](NullAudioEngine& a) { a.stopBackgroundMusic(false); }, "stopBackgroundMusic keep"},
      {[](NullAudioEngine& a) { a.pauseBackgroundMusic(); }, "pauseBackgroundMusic"},
      {[](NullAudioEngine& a) { a.resumeBackgroundMusic(); }, "resumeBackgroundMusic"},
      {[](NullAudioEngine& a) { a.setBackgroundMusicVolume(0.5f); }, "setBackgroundMusicVolume 0.5"},
      {[](NullAudioEngine& a) { a.preloadEffect("sounds/b.mp3"); }, "preloadEffect sounds/b.mp3"},
      {[](NullAudioEngine& a) { a.unloadEffect("sounds/b.mp3"); }, "unloadEffect sounds/b.mp3"},
      {[](NullAudioEngine& a) { a.playEffect("sounds/b.mp3", false, 1.0f, 0.0f, 1.0f); },
       "playEffect sounds/b.mp3 once pitch 1 pan 0 gain 1 -> 1"},
      {[](NullAudioEngine& a) { a.playEffect("sounds/b.mp3", true, 1.5f, -0.25f, 0.5f); },
       "playEffect sounds/b.mp3 loop pitch 1.5 pan -0.25 gain 0.5 -> 1"},
      {[](NullAudioEngine& a) { a.pauseEffect(7); }, "pauseEffect 7"},
      {[](NullAudioEngine& a) { a.pauseAllEffects(); }, "pauseAllEffects"},
      {[](NullAudioEngine& a) { a.resumeEffect(7); }, "resumeEffect 7"},
      {[](NullAudioEngine& a) { a.resumeAllEffects(); }, "resumeAllEffects"},
      {[](NullAudioEngine& a) { a.stopEffect(7); }, "stopEffect 7"},
      {[](NullAudioEngine& a) { a.stopAllEffects(); }, "stopAllEffects"},
      {[](NullAudioEngine& a) { a.setEffectsVolume(2.0f); }, "setEffectsVolume 2"},
  };
  for (const auto& c : cases) {
    // A fresh engine for each case keeps the record to one line and restarts the effect ids, which
    // is why both playEffect lines end in "-> 1".
    NullAudioEngine audio;
    c.call(audio);
    EXPECT_EQ(audio.calls(), std::vector<std::string>{c.line});
  }
}

TEST(NullAudioEngine, PlaysNothingSoMusicIsNeverPlaying) {
  NullAudioEngine audio;
  audio.playBackgroundMusic("sounds/a.mp3", true);
  audio.resumeBackgroundMusic();
  // Still false after a play and a resume, so code that waits for music to start would wait
  // forever on this engine.
  EXPECT_FALSE(audio.isBackgroundMusicPlaying());
}

TEST(NullAudioEngine, EffectIdsCountUpFromOneAndAreNeverTheNoEffectId) {
  NullAudioEngine audio;
  unsigned int first = audio.playEffect("sounds/b.mp3", false, 1, 0, 1);
  // The same file gets a new id, because an id stands for one playback and not for a sound.
  unsigned int second = audio.playEffect("sounds/b.mp3", false, 1, 0, 1);
  EXPECT_EQ(first, 1u);
  EXPECT_EQ(second, 2u);
  EXPECT_NE(first, SimpleAudioEngine::kNoEffect);
}

TEST(NullAudioEngine, KeepsVolumesClampedToZeroToOneWithNanSilent) {
  const struct {
    float asked;
    float kept;
  } cases[] = {{0.25f, 0.25f}, {0.0f, 0.0f}, {1.0f, 1.0f}, {1.5f, 1.0f}, {-0.5f, 0.0f}, {std::nanf(""), 0.0f}};
  for (const auto& c : cases) {
    NullAudioEngine audio;
    audio.setBackgroundMusicVolume(c.asked);
    audio.setEffectsVolume(c.asked);
    EXPECT_EQ(audio.getBackgroundMusicVolume(), c.kept) << c.asked;
    EXPECT_EQ(audio.getEffectsVolume(), c.kept) << c.asked;
  }
}

TEST(SimpleAudioEngine, IsSilentUntilThePlatformInstallsAnEngineAndAfterItRemovesIt) {
  // Clears whatever was installed before, so the check below sees the default engine.
  SimpleAudioEngine::setInstance(nullptr);
  EXPECT_NE(dynamic_cast<NullAudioEngine*>(SimpleAudioEngine::getInstance()), nullptr);

  auto installed = std::make_unique<NullAudioEngine>();
  // The raw pointer is taken before the move, because `installed` is null afterwards. It serves
  // only for the identity check and must not be used once the instance is replaced.
  NullAudioEngine* engine = installed.get();
  SimpleAudioEngine::setInstance(std::move(installed));
  EXPECT_EQ(SimpleAudioEngine::getInstance(), engine);

  SimpleAudioEngine::setInstance(nullptr);
  // Only non-null is checked: callers can use getInstance() without testing it even after the
  // platform's engine is removed.
  EXPECT_NE(SimpleAudioEngine::getInstance(), nullptr);
}
