#pragma once

#include <string>

namespace engine {
class SimpleAudioEngine;
}  // namespace engine

// The one place the game plays music and sound effects through. It keeps the player's sound switches and
// volumes as plain typed entries of the key/value store (not encrypted), remembers the track playing so a
// screen asking for the same one again does not restart it, and pauses and resumes sound around the app
// leaving the foreground. Plays nothing while audio or the music / effects switch is off; such calls are
// dropped, not queued.
//
// The stored volumes are only held: they reach the sound engine through setBgmVolume / setSfxVolume alone,
// so until then the engine's own volume applies.
class AudioManager {
 public:
  static constexpr const char* kAudioKey = "KEY_AUDIO";
  static constexpr const char* kBgmKey = "KEY_AUDIO_BGM";
  static constexpr const char* kSfxKey = "KEY_AUDIO_SFX";
  static constexpr const char* kBgmVolumeKey = "KEY_AUDIO_BGM_VOLUME";
  static constexpr const char* kSfxVolumeKey = "KEY_AUDIO_SFX_VOLUME";

  // Created on first use over engine::KeyValueStore::getInstance() and the sound engine installed at that
  // moment, which it keeps: the platform installs its engine before the game starts.
  static AudioManager* getInstance();
  static void destroyInstance();

  // Clears the instance pointer: the next getInstance() makes a fresh manager.
  ~AudioManager();
  AudioManager(const AudioManager&) = delete;
  AudioManager& operator=(const AudioManager&) = delete;

  bool getAudio() const { return audio_; }
  bool getBgm() const { return bgm_; }
  bool getSfx() const { return sfx_; }
  float getBgmVolume() const { return bgmVolume_; }
  float getSfxVolume() const { return sfxVolume_; }

  void preloadBgm(const std::string& path);
  void preloadSfx(const std::string& path);
  void unloadSfx(const std::string& path);

  // Loops the track, unless it is the one already playing.
  void playBgm(const std::string& path);
  // Stops and releases the track; playing the same path later starts it again.
  void stopBgm();
  // A pause with resumable false holds the music through every resume but a forced one.
  void pauseBgm(bool resumable);
  void resumeBgm(bool force);

  // Plays the effect once at its own pitch, centred, at full gain.
  void playSfx(const std::string& path);
  void stopSfx();
  void pauseSfx(bool resumable);
  void resumeSfx(bool force);

  void pauseAll(bool resumable);
  void resumeAll(bool force);
  void stopAll();

  // Each switch, when it changes, stops what it silences and stores the settings. Switching on starts
  // nothing: the screen starts its music again with playBgm.
  void setAudio(bool on);
  void setBgm(bool on);
  void setSfx(bool on);
  void setBgmVolume(float volume, bool save);
  void setSfxVolume(float volume, bool save);
  void setVolume(float volume, bool save);
  // Writes the three switches and the two volumes and flushes the store.
  void saveSettings();

 private:
  static constexpr float kEffectPitch = 1.0f;
  static constexpr float kEffectPan = 0.0f;
  static constexpr float kEffectGain = 1.0f;

  AudioManager();

  engine::SimpleAudioEngine* sound_;
  bool audio_;
  bool bgm_;
  bool sfx_;
  bool bgmResumable_ = true;
  bool sfxResumable_ = true;
  float bgmVolume_;
  float sfxVolume_;
  std::string currentBgm_;
};
