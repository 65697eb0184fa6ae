#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/audio/SimpleAudioEngine.h"

namespace engine {

// The audio engine on SDL2_mixer and the machine's default audio device. Music streams from its file;
// effects are decoded whole into memory and mixed on kChannels channels, so at most that many play at
// once (a further one is dropped with a log line). Each file is loaded once and kept until unloaded.
// Not supported by SDL_mixer: pitch. Effects always play at their own pitch; asking for another is
// logged once.
class SdlMixerAudioEngine : public SimpleAudioEngine {
 public:
  static constexpr int kChannels = 16;

  // The engine on the default audio device. When no device opens (a server, a container, a machine
  // without sound) it is a NullAudioEngine instead, and one log line says why.
  static std::unique_ptr<SimpleAudioEngine> open();

  ~SdlMixerAudioEngine() override;
  SdlMixerAudioEngine(const SdlMixerAudioEngine&) = delete;
  SdlMixerAudioEngine& operator=(const SdlMixerAudioEngine&) = delete;

  void preloadBackgroundMusic(const std::string& path) override;
  void playBackgroundMusic(const std::string& path, bool loop) override;
  void stopBackgroundMusic(bool releaseData) override;
  void pauseBackgroundMusic() override;
  void resumeBackgroundMusic() override;
  bool isBackgroundMusicPlaying() const override;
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
  // The loaded music and effects, in SDL_mixer's own types (kept out of this header).
  struct Sounds;

  SdlMixerAudioEngine();
  // The channel effect `id` plays on (paused counts as playing), or -1 once it has finished or its
  // channel went to a later effect.
  int channelOf(unsigned int id) const;
  void applyChannelVolume(int channel) const;

  std::unique_ptr<Sounds> sounds_;
  std::string currentMusic_;
  std::array<unsigned int, kChannels> channelEffect_{};
  std::array<float, kChannels> channelGain_{};
  unsigned int lastEffectId_ = kNoEffect;
  float musicVolume_ = 1.0f;
  float effectsVolume_ = 1.0f;
  bool pitchLogged_ = false;
};

}  // namespace engine
