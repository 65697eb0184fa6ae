#pragma once

#include <string>
#include <vector>

#include "engine/audio/SimpleAudioEngine.h"

namespace engine {

// The silent engine: it plays nothing, loads nothing and never reports music as playing. It only writes
// each call into a list, one line a call with its arguments as given ("playBackgroundMusic sounds/a.mp3
// loop", "playEffect sounds/b.mp3 once pitch 1 pan 0 gain 1 -> 3"), so tests can read what the game asked
// for. Effect ids are counted up from 1 so callers have something to hold; volumes are kept, clamped.
class NullAudioEngine : public SimpleAudioEngine {
 public:
  const std::vector<std::string>& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }

  void preloadBackgroundMusic(const std::string& path) override;
  void playBackgroundMusic(const std::string& path, bool loop) override;
  void stopBackgroundMusic(bool releaseData) override;
  void pauseBackgroundMusic() override;
  void resumeBackgroundMusic() override;
  bool isBackgroundMusicPlaying() const override { return false; }
  float getBackgroundMusicVolume() const override { return musicVolume_; }
  void setBackgroundMusicVolume(float volume) override;

  void preloadEffect(const std::string& path) override;
  void unloadEffect(const std::string& path) override;
  unsigned int playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;
  void pauseEffect(unsigned int id) override;
  void pauseAllEffects() override;
  void resumeEffect(unsigned int id) override;
  void resumeAllEffects() override;
  void stopEffect(unsigned int id) override;
  void stopAllEffects() override;
  float getEffectsVolume() const override { return effectsVolume_; }
  void setEffectsVolume(float volume) override;

 private:
  void note(std::string call) { calls_.push_back(std::move(call)); }

  std::vector<std::string> calls_;
  unsigned int lastEffectId_ = kNoEffect;
  float musicVolume_ = 1.0f;
  float effectsVolume_ = 1.0f;
};

}  // namespace engine
