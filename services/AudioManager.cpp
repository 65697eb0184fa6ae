/*
 * Gates the game's music and effects behind the player's switches and passes what remains to the
 * sound engine. The switches and volumes are read from the store once, at construction, and
 * written back by saveSettings. Music and effects each have a resumable flag, set by the last
 * pause and consulted by the next resume, while currentBgm_ decides whether a request for music is
 * new.
 */
#include "services/AudioManager.h"

#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/ClearThenDelete.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/StoreTransaction.h"

namespace {
AudioManager* instance = nullptr;

// Looked up on each use, never kept: closeShared() replaces the store.
engine::KeyValueStore& store() { return *engine::KeyValueStore::getInstance(); }
}  // namespace

AudioManager* AudioManager::getInstance() {
  if (!instance) instance = new AudioManager();
  return instance;
}

void AudioManager::destroyInstance() { engine::clearThenDelete(instance); }

// Entries not stored yet read as switched on and full volume.
AudioManager::AudioManager()
    : sound_(engine::SimpleAudioEngine::getInstance()),
      audio_(store().getBoolForKey(kAudioKey, true)),
      bgm_(store().getBoolForKey(kBgmKey, true)),
      sfx_(store().getBoolForKey(kSfxKey, true)),
      bgmVolume_(store().getFloatForKey(kBgmVolumeKey, 1.0f)),
      sfxVolume_(store().getFloatForKey(kSfxVolumeKey, 1.0f)) {}

AudioManager::~AudioManager() = default;

// Preloading does not look at the switches.
void AudioManager::preloadBgm(const std::string& path) { sound_->preloadBackgroundMusic(path); }

void AudioManager::preloadSfx(const std::string& path) { sound_->preloadEffect(path); }

void AudioManager::unloadSfx(const std::string& path) { sound_->unloadEffect(path); }

void AudioManager::playBgm(const std::string& path) {
  // A dropped call leaves currentBgm_ as it was, so the same request works once the switches are
  // on. A paused track still counts as current: asking for it again does not resume it.
  if (!audio_ || !bgm_ || path == currentBgm_) return;
  currentBgm_ = path;
  sound_->playBackgroundMusic(path, true);
}

void AudioManager::stopBgm() {
  // Without this, playBgm would take the stopped track for the one playing and ignore it.
  currentBgm_.clear();
  sound_->stopBackgroundMusic(true);
}

void AudioManager::pauseBgm(bool resumable) {
  bgmResumable_ = resumable;
  sound_->pauseBackgroundMusic();
}

void AudioManager::resumeBgm(bool force) {
  // After pauseBgm(false), resumeBgm(false) does nothing; resumeBgm(true) sets the flag again and
  // resumes.
  if (force) bgmResumable_ = true;
  if (bgmResumable_) sound_->resumeBackgroundMusic();
}

void AudioManager::playSfx(const std::string& path) {
  if (!audio_ || !sfx_) return;
  sound_->playEffect(path, false, kEffectPitch, kEffectPan, kEffectGain);
}

void AudioManager::stopSfx() { sound_->stopAllEffects(); }

void AudioManager::pauseSfx(bool resumable) {
  sfxResumable_ = resumable;
  sound_->pauseAllEffects();
}

void AudioManager::resumeSfx(bool force) {
  if (force) sfxResumable_ = true;
  if (sfxResumable_) sound_->resumeAllEffects();
}

void AudioManager::pauseAll(bool resumable) {
  pauseBgm(resumable);
  pauseSfx(resumable);
}

void AudioManager::resumeAll(bool force) {
  resumeBgm(force);
  resumeSfx(force);
}

void AudioManager::stopAll() {
  stopBgm();
  stopSfx();
}

void AudioManager::setAudio(bool on) {
  // An unchanged switch neither interrupts sound nor writes to the store.
  if (on == audio_) return;
  audio_ = on;
  if (!on) stopAll();
  saveSettings();
}

void AudioManager::setBgm(bool on) {
  if (on == bgm_) return;
  bgm_ = on;
  if (!on) stopBgm();
  saveSettings();
}

void AudioManager::setSfx(bool on) {
  if (on == sfx_) return;
  sfx_ = on;
  if (!on) stopSfx();
  saveSettings();
}

void AudioManager::setBgmVolume(float volume, bool save) {
  bgmVolume_ = volume;
  sound_->setBackgroundMusicVolume(volume);
  if (save) saveSettings();
}

void AudioManager::setSfxVolume(float volume, bool save) {
  sfxVolume_ = volume;
  sound_->setEffectsVolume(volume);
  if (save) saveSettings();
}

void AudioManager::setVolume(float volume, bool save) {
  // Both setters are told not to save, so the settings are written at most once, with both new
  // volumes in place.
  setBgmVolume(volume, false);
  setSfxVolume(volume, false);
  if (save) saveSettings();
}

void AudioManager::saveSettings() {
  // The five values go to the file together.
  engine::StoreTransaction transaction(store());
  store().setBoolForKey(kAudioKey, audio_);
  store().setBoolForKey(kBgmKey, bgm_);
  store().setBoolForKey(kSfxKey, sfx_);
  store().setFloatForKey(kBgmVolumeKey, bgmVolume_);
  store().setFloatForKey(kSfxVolumeKey, sfxVolume_);
}
