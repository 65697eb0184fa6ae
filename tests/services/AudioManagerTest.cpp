/*
 * Runs AudioManager against a recording engine that keeps each call as a line of text, so a test
 * can compare the whole list of calls in order. Each test gets a store file in its own temporary
 * folder and a new recorder before the manager is used. The first audio() call creates the
 * manager, so entries put in the store before that call are what it starts from. Tests clear the
 * recorder where their setup has made calls that are not being checked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/NullAudioEngine.h"
#include "engine/platform/KeyValueStore.h"
#include "services/AudioManager.h"
#include "tests/kit/TempFolder.h"

using engine::KeyValueStore;
using Calls = std::vector<std::string>;

namespace {

constexpr const char* kHome = "sounds/080-t_battle.mp3";
constexpr const char* kGame = "sounds/034-manner.mp3";
constexpr const char* kButton = "sounds/S391-022.mp3";

class AudioManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KeyValueStore::openShared(storePath());
    installRecordingEngine();
  }
  void TearDown() override {
    // The manager goes first, while the engine and the store it may use still exist.
    AudioManager::destroyInstance();
    engine::SimpleAudioEngine::setInstance(nullptr);
    KeyValueStore::closeShared();
  }

  void installRecordingEngine() {
    auto recording = std::make_unique<engine::NullAudioEngine>();
    // The raw pointer is taken before the move, since the unique_ptr is null afterwards.
    // setInstance receives the ownership, so sound has to be renewed whenever another engine is
    // installed.
    sound = recording.get();
    engine::SimpleAudioEngine::setInstance(std::move(recording));
  }
  // The manager a new process makes: the store read again from its file, a new engine.
  void restartProcess() {
    AudioManager::destroyInstance();
    // Closing before opening again makes the values come from the file and not from the old
    // store's memory.
    KeyValueStore::closeShared();
    KeyValueStore::openShared(storePath());
    installRecordingEngine();
  }

  std::string storePath() const { return folder.file("store.sqlite"); }
  static AudioManager* audio() { return AudioManager::getInstance(); }
  static KeyValueStore* store() { return KeyValueStore::getInstance(); }
  const Calls& calls() const { return sound->calls(); }

  kit::TempFolder folder;
  engine::NullAudioEngine* sound = nullptr;
};

std::string played(const std::string& path) { return "playBackgroundMusic " + path + " loop"; }
// The id is the number the engine hands out: 1 for the first effect on a new recorder, then 2.
std::string effect(const std::string& path, int id) {
  return "playEffect " + path + " once pitch 1 pan 0 gain 1 -> " + std::to_string(id);
}

}  // namespace

TEST_F(AudioManagerTest, StartsWithEverythingOnAtFullVolumeWhenNothingIsStored) {
  EXPECT_TRUE(audio()->getAudio());
  EXPECT_TRUE(audio()->getBgm());
  EXPECT_TRUE(audio()->getSfx());
  EXPECT_EQ(audio()->getBgmVolume(), 1.0f);
  EXPECT_EQ(audio()->getSfxVolume(), 1.0f);
}

TEST_F(AudioManagerTest, ReadsItsSettingsAsPlainTypedEntriesAndHoldsTheVolumesWithoutPushingThem) {
  // These entries must be in place before the first audio() call, which creates the manager and
  // reads them.
  store()->setBoolForKey("KEY_AUDIO", true);
  store()->setBoolForKey("KEY_AUDIO_BGM", false);
  store()->setBoolForKey("KEY_AUDIO_SFX", false);
  store()->setFloatForKey("KEY_AUDIO_BGM_VOLUME", 0.25f);
  store()->setFloatForKey("KEY_AUDIO_SFX_VOLUME", 0.75f);

  EXPECT_TRUE(audio()->getAudio());
  EXPECT_FALSE(audio()->getBgm());
  EXPECT_FALSE(audio()->getSfx());
  EXPECT_EQ(audio()->getBgmVolume(), 0.25f);
  EXPECT_EQ(audio()->getSfxVolume(), 0.75f);
  EXPECT_EQ(calls(), Calls{});
}

TEST_F(AudioManagerTest, TheSameTrackTwiceStartsItOnceAndAfterStopItStartsAgain) {
  audio()->playBgm(kHome);
  // Dropped, because this path is already the current track. stopBgm forgets it, so the third
  // request starts it again.
  audio()->playBgm(kHome);
  audio()->stopBgm();
  audio()->playBgm(kHome);
  EXPECT_EQ(calls(), (Calls{played(kHome), "stopBackgroundMusic release", played(kHome)}));
}

TEST_F(AudioManagerTest, AnotherTrackReplacesThePlayingOne) {
  audio()->playBgm(kHome);
  audio()->playBgm(kGame);
  audio()->playBgm(kHome);
  EXPECT_EQ(calls(), (Calls{played(kHome), played(kGame), played(kHome)}));
}

TEST_F(AudioManagerTest, EffectsPlayOnceCentredAtTheirOwnPitchAndFullGain) {
  audio()->playSfx(kButton);
  audio()->playSfx(kButton);
  EXPECT_EQ(calls(), (Calls{effect(kButton, 1), effect(kButton, 2)}));
}

TEST_F(AudioManagerTest, ASwitchOffDropsThePlaysItSilences) {
  const struct {
    const char* name;
    std::function<void(AudioManager&)> switchOff;
    bool musicPlays;
    bool effectsPlay;
  } cases[] = {
      {"audio off", [](AudioManager& a) { a.setAudio(false); }, false, false},
      {"music off", [](AudioManager& a) { a.setBgm(false); }, false, true},
      {"effects off", [](AudioManager& a) { a.setSfx(false); }, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one store file and a switch-off is saved in it, so all three switches go
    // back to true before the restart that reads them. The restart also brings a new engine, whose
    // effect ids begin at 1 again.
    for (const char* key : {"KEY_AUDIO", "KEY_AUDIO_BGM", "KEY_AUDIO_SFX"}) store()->setBoolForKey(key, true);
    restartProcess();
    c.switchOff(*audio());
    // Switching off makes stop calls of its own; they are cleared to leave just the two plays.
    sound->clearCalls();
    audio()->playBgm(kHome);
    audio()->playSfx(kButton);
    Calls expected;
    if (c.musicPlays) expected.push_back(played(kHome));
    if (c.effectsPlay) expected.push_back(effect(kButton, 1));
    EXPECT_EQ(calls(), expected);
  }
}

TEST_F(AudioManagerTest, MusicAskedForWhileAudioIsOffIsNotRememberedForWhenItComesBackOn) {
  audio()->setAudio(false);
  audio()->playBgm(kHome);
  sound->clearCalls();
  audio()->setAudio(true);
  EXPECT_EQ(calls(), Calls{});
  audio()->playBgm(kHome);
  EXPECT_EQ(calls(), Calls{played(kHome)});
}

TEST_F(AudioManagerTest, TurningAudioOffStopsEverythingAndIsStoredAtOnceForTheNextProcess) {
  audio()->playBgm(kHome);
  sound->clearCalls();
  audio()->setAudio(false);
  EXPECT_EQ(calls(), (Calls{"stopBackgroundMusic release", "stopAllEffects"}));
  EXPECT_TRUE(store()->contains("KEY_AUDIO"));
  // The default is true, so false can come only from the stored entry.
  EXPECT_FALSE(store()->getBoolForKey("KEY_AUDIO", true));

  restartProcess();
  EXPECT_FALSE(audio()->getAudio());
  audio()->playBgm(kHome);
  EXPECT_EQ(calls(), Calls{});
}

TEST_F(AudioManagerTest, TheMusicAndEffectSwitchesStopOnlyWhatTheySilence) {
  audio()->setBgm(false);
  EXPECT_EQ(calls(), Calls{"stopBackgroundMusic release"});
  EXPECT_FALSE(store()->getBoolForKey("KEY_AUDIO_BGM", true));
  sound->clearCalls();
  audio()->setSfx(false);
  EXPECT_EQ(calls(), Calls{"stopAllEffects"});
  EXPECT_FALSE(store()->getBoolForKey("KEY_AUDIO_SFX", true));
}

TEST_F(AudioManagerTest, SettingASwitchToWhatItIsChangesAndStoresNothing) {
  audio()->setAudio(true);
  audio()->setBgm(true);
  audio()->setSfx(true);
  EXPECT_EQ(calls(), Calls{});
  // All three switches are on by default, so the setters find nothing to change and the store
  // stays empty.
  EXPECT_EQ(store()->size(), 0u);
}

TEST_F(AudioManagerTest, SwitchingMusicBackOnPlaysTheTrackThatWasStopped) {
  audio()->playBgm(kHome);
  audio()->setBgm(false);
  audio()->setBgm(true);
  // Whatever the two switches sent is cleared, so the check is on the next request alone: it
  // reaches the engine instead of being taken for the track already playing.
  sound->clearCalls();
  audio()->playBgm(kHome);
  EXPECT_EQ(calls(), Calls{played(kHome)});
}

TEST_F(AudioManagerTest, LeavingAndComingBackPausesAndResumesMusicAndEffects) {
  audio()->pauseAll(true);
  audio()->resumeAll(false);
  EXPECT_EQ(calls(), (Calls{"pauseBackgroundMusic", "pauseAllEffects", "resumeBackgroundMusic", "resumeAllEffects"}));
}

TEST_F(AudioManagerTest, APauseThatIsNotResumableHoldsUntilAForcedResume) {
  // false marks the pause as one that an unforced resume must leave alone, so resumeAll(false)
  // adds no calls. The forced resumes lift that mark along with the pause, and a later unforced
  // resume gets through again.
  audio()->pauseBgm(false);
  audio()->pauseSfx(false);
  audio()->resumeAll(false);
  EXPECT_EQ(calls(), (Calls{"pauseBackgroundMusic", "pauseAllEffects"}));
  audio()->resumeBgm(true);
  audio()->resumeSfx(true);
  EXPECT_EQ(calls(), (Calls{"pauseBackgroundMusic", "pauseAllEffects", "resumeBackgroundMusic", "resumeAllEffects"}));
  sound->clearCalls();
  audio()->resumeAll(false);
  EXPECT_EQ(calls(), (Calls{"resumeBackgroundMusic", "resumeAllEffects"}));
}

TEST_F(AudioManagerTest, VolumesArePushedToTheEngineAndStoredOnlyWhenAsked) {
  audio()->setBgmVolume(0.5f, false);
  EXPECT_FALSE(store()->contains("KEY_AUDIO_BGM_VOLUME"));
  // Storing one volume writes both: the 0.5 held back by the call above reaches the store together
  // with the 0.25 set here.
  audio()->setSfxVolume(0.25f, true);
  EXPECT_EQ(store()->getFloatForKey("KEY_AUDIO_BGM_VOLUME", 0.0f), 0.5f);
  EXPECT_EQ(store()->getFloatForKey("KEY_AUDIO_SFX_VOLUME", 0.0f), 0.25f);
  audio()->setVolume(0.75f, true);
  EXPECT_EQ(calls(), (Calls{"setBackgroundMusicVolume 0.5", "setEffectsVolume 0.25", "setBackgroundMusicVolume 0.75",
                            "setEffectsVolume 0.75"}));
  EXPECT_EQ(sound->getBackgroundMusicVolume(), 0.75f);

  restartProcess();
  EXPECT_EQ(audio()->getBgmVolume(), 0.75f);
  EXPECT_EQ(audio()->getSfxVolume(), 0.75f);
}

TEST_F(AudioManagerTest, PreloadsAndUnloadsGoStraightToTheEngine) {
  // Audio is off here to show that loading and unloading are not tied to the switch, unlike
  // playing.
  audio()->setAudio(false);
  sound->clearCalls();
  audio()->preloadBgm("sounds/bgm.mp3");
  audio()->preloadSfx(kButton);
  audio()->unloadSfx(kButton);
  EXPECT_EQ(calls(), (Calls{"preloadBackgroundMusic sounds/bgm.mp3", "preloadEffect sounds/S391-022.mp3",
                            "unloadEffect sounds/S391-022.mp3"}));
}

TEST_F(AudioManagerTest, DestroyingTheManagerLetsTheNextUseMakeAFreshOne) {
  audio()->playBgm(kHome);
  AudioManager::destroyInstance();
  // The engine outlives the manager, so sound is still usable. Clearing drops the first play and
  // anything sent on destruction.
  sound->clearCalls();
  // A fresh manager remembers no track, so the same path plays again.
  audio()->playBgm(kHome);
  EXPECT_EQ(calls(), Calls{played(kHome)});
}
