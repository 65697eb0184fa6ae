#pragma once

#include <memory>
#include <string>

namespace engine {

// The engine's simple audio engine: one music track at a time, looped or played once, and any number of
// one-shot effects, each known by an id while it plays. Paths are asset names found through FileUtils
// ("sounds/bgm.mp3"). Volumes run from 0 (silent) to 1 (full); values outside are clamped, NaN is 0.
//
// The platform installs the engine it has (the desktop: openSoundDevice()); until it does,
// getInstance() gives a NullAudioEngine, which plays nothing.
class SimpleAudioEngine {
 public:
  // What playEffect returns when the effect could not be started.
  static constexpr unsigned int kNoEffect = 0;

  static SimpleAudioEngine* getInstance();
  // Replaces the engine; an empty handle goes back to a silent NullAudioEngine.
  static void setInstance(std::unique_ptr<SimpleAudioEngine> engine);

  virtual ~SimpleAudioEngine() = default;

  // Loads a track ahead of playing it, so the first play does not wait for the file.
  virtual void preloadBackgroundMusic(const std::string& path) = 0;
  // Stops whatever music plays and starts this track from its beginning.
  virtual void playBackgroundMusic(const std::string& path, bool loop) = 0;
  // With releaseData the track is also unloaded: playing it again loads it again.
  virtual void stopBackgroundMusic(bool releaseData) = 0;
  virtual void pauseBackgroundMusic() = 0;
  virtual void resumeBackgroundMusic() = 0;
  // True while a track is audible: started, not paused, not stopped, not finished.
  virtual bool isBackgroundMusicPlaying() const = 0;
  virtual float getBackgroundMusicVolume() const = 0;
  virtual void setBackgroundMusicVolume(float volume) = 0;

  virtual void preloadEffect(const std::string& path) = 0;
  // Stops the effect wherever it plays and frees it.
  virtual void unloadEffect(const std::string& path) = 0;
  // Starts the effect and returns its id (kNoEffect when it cannot play). Pan runs from -1 (left) to 1
  // (right); gain multiplies the effects volume for this effect alone.
  virtual unsigned int playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) = 0;
  // The effect calls do nothing for an id that has finished, was stopped or never existed.
  virtual void pauseEffect(unsigned int id) = 0;
  virtual void pauseAllEffects() = 0;
  virtual void resumeEffect(unsigned int id) = 0;
  virtual void resumeAllEffects() = 0;
  virtual void stopEffect(unsigned int id) = 0;
  virtual void stopAllEffects() = 0;
  virtual float getEffectsVolume() const = 0;
  virtual void setEffectsVolume(float volume) = 0;
};

// The 0 to 1 range every engine keeps volumes in; NaN counts as silent.
inline float clampVolume(float volume) {
  if (!(volume > 0.0f)) return 0.0f;
  return volume < 1.0f ? volume : 1.0f;
}

}  // namespace engine
