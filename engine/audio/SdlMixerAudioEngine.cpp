/*
 * Plays music and effects through SDL_mixer, or hands back the silent engine when no audio device
 * opens. Sounds are looked up by asset path in two maps, loaded on first use and owned there,
 * while the playing code only borrows raw pointers. playEffect() records which id each channel
 * carries, and channelOf() searches that record, so a stale id finds no channel. Volumes are kept
 * as floats from 0 to 1 and become mixer steps only when they are handed to SDL_mixer.
 */
#include "engine/audio/SdlMixerAudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <map>

#include "engine/audio/NullAudioEngine.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {
constexpr int kOutputChannels = 2;  // stereo
constexpr int kChunkFrames = 1024;  // ~23 ms at 44.1 kHz: short enough for button sounds
// Trap: music counts plays (1 is once) but channels count repeats (0 is once, 1 plays twice).
constexpr int kMusicOnce = 1;
constexpr int kEffectOnce = 0;
constexpr int kForever = -1;

struct FreeMusic {
  void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
struct FreeChunk {
  void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

// Clamping comes first, so lround never sees NaN and the result stays within 0 to MIX_MAX_VOLUME
// (128): 0.5 gives 64.
int mixerVolume(float volume) { return static_cast<int>(std::lround(clampVolume(volume) * MIX_MAX_VOLUME)); }

// The file's real path, or empty with one log line.
std::string findSound(const std::string& path) {
  std::string found = FileUtils::getInstance()->fullPathForFilename(path);
  if (found.empty()) log("audio: sound file %s not found in the assets", path.c_str());
  return found;
}

std::unique_ptr<SimpleAudioEngine> silent(const std::string& why) {
  log("audio: no audio device (%s); playing without sound", why.c_str());
  return std::make_unique<NullAudioEngine>();
}
}  // namespace

// Both maps are keyed by the path as the caller gave it, not by the resolved file. Erasing an
// entry frees the sound through SDL_mixer, so the maps must be emptied before the mixer closes.
struct SdlMixerAudioEngine::Sounds {
  std::map<std::string, std::unique_ptr<Mix_Music, FreeMusic>> music;
  std::map<std::string, std::unique_ptr<Mix_Chunk, FreeChunk>> effects;

  // The map keeps ownership of the returned pointer. A failed load is not remembered, so the next
  // call searches for the file and logs again.
  Mix_Music* loadMusic(const std::string& path) {
    auto known = music.find(path);
    if (known != music.end()) return known->second.get();
    std::string file = findSound(path);
    if (file.empty()) return nullptr;
    Mix_Music* loaded = Mix_LoadMUS(file.c_str());
    if (!loaded) {
      log("audio: cannot load the music %s: %s", path.c_str(), Mix_GetError());
      return nullptr;
    }
    music[path].reset(loaded);
    return loaded;
  }

  Mix_Chunk* loadEffect(const std::string& path) {
    auto known = effects.find(path);
    if (known != effects.end()) return known->second.get();
    std::string file = findSound(path);
    if (file.empty()) return nullptr;
    Mix_Chunk* loaded = Mix_LoadWAV(file.c_str());
    if (!loaded) {
      log("audio: cannot load the effect %s: %s", path.c_str(), Mix_GetError());
      return nullptr;
    }
    effects[path].reset(loaded);
    return loaded;
  }
};

std::unique_ptr<SimpleAudioEngine> SdlMixerAudioEngine::open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return silent(SDL_GetError());
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkFrames) != 0) {
    // Copied before the quit below, which could replace the error text. The quit balances the
    // SDL_InitSubSystem() call above.
    std::string why = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return silent(why);
  }
  // Mix_Init returns a mask of the decoders that are ready. Lacking mp3 is not fatal, since other
  // formats can still play.
  if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) {
    log("audio: this SDL_mixer cannot decode mp3 (%s); mp3 sounds will not play", Mix_GetError());
  }
  // Gives the mixer as many channels as channelEffect_ and channelGain_ have slots, because both
  // are indexed by channel number.
  Mix_AllocateChannels(kChannels);
  // The constructor is private, so std::make_unique cannot reach it.
  return std::unique_ptr<SimpleAudioEngine>(new SdlMixerAudioEngine());
}

SdlMixerAudioEngine::SdlMixerAudioEngine() : sounds_(std::make_unique<Sounds>()) { channelGain_.fill(1.0f); }

SdlMixerAudioEngine::~SdlMixerAudioEngine() {
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  // The sounds go before the device they were opened for.
  sounds_.reset();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerAudioEngine::preloadBackgroundMusic(const std::string& path) { sounds_->loadMusic(path); }

void SdlMixerAudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
  Mix_HaltMusic();
  // Forgotten before the load, so a failed start leaves no current track for stopBackgroundMusic()
  // to release. The earlier track itself stays loaded.
  currentMusic_.clear();
  Mix_Music* music = sounds_->loadMusic(path);
  if (!music) return;
  if (Mix_PlayMusic(music, loop ? kForever : kMusicOnce) != 0) {
    log("audio: cannot play the music %s: %s", path.c_str(), Mix_GetError());
    return;
  }
  // A track started while the music was paused would otherwise stay paused.
  Mix_ResumeMusic();
  currentMusic_ = path;
}

void SdlMixerAudioEngine::stopBackgroundMusic(bool releaseData) {
  Mix_HaltMusic();
  // Uses the name before it is cleared below. A track that ended by itself is still named here and
  // can be released; other loaded tracks stay.
  if (releaseData) sounds_->music.erase(currentMusic_);
  currentMusic_.clear();
}

void SdlMixerAudioEngine::pauseBackgroundMusic() { Mix_PauseMusic(); }

void SdlMixerAudioEngine::resumeBackgroundMusic() { Mix_ResumeMusic(); }

// SDL_mixer counts paused music as playing, hence the second test.
bool SdlMixerAudioEngine::isBackgroundMusicPlaying() const { return Mix_PlayingMusic() && !Mix_PausedMusic(); }

void SdlMixerAudioEngine::setBackgroundMusicVolume(float volume) {
  musicVolume_ = clampVolume(volume);
  Mix_VolumeMusic(mixerVolume(musicVolume_));
}

void SdlMixerAudioEngine::preloadEffect(const std::string& path) { sounds_->loadEffect(path); }

void SdlMixerAudioEngine::unloadEffect(const std::string& path) {
  auto known = sounds_->effects.find(path);
  if (known == sounds_->effects.end()) return;
  for (int channel = 0; channel < kChannels; ++channel) {
    // A channel that has finished can still report its last chunk, so only one that is playing is
    // compared and halted.
    if (Mix_Playing(channel) && Mix_GetChunk(channel) == known->second.get()) Mix_HaltChannel(channel);
  }
  sounds_->effects.erase(known);
}

unsigned int SdlMixerAudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
  if (pitch != 1.0f && !pitchLogged_) {
    log("audio: SDL_mixer cannot change pitch; effects play at their own pitch");
    pitchLogged_ = true;
  }
  Mix_Chunk* chunk = sounds_->loadEffect(path);
  if (!chunk) return kNoEffect;
  // -1 asks for a free channel. When all 16 are busy the call returns -1 and the new effect is
  // dropped; none that is playing gets cut off.
  int channel = Mix_PlayChannel(-1, chunk, loop ? kForever : kEffectOnce);
  if (channel < 0 || channel >= kChannels) {
    // A channel past the arrays has no slot for its id, so nobody could stop it later; it is
    // halted at once.
    if (channel >= kChannels) Mix_HaltChannel(channel);
    log("audio: cannot play the effect %s: %s", path.c_str(), Mix_GetError());
    return kNoEffect;
  }
  // Overwriting the slot is what retires the id of the effect that used this channel before.
  channelEffect_[channel] = ++lastEffectId_;
  // Clamped to 1 at most, so gain can lower an effect but not lift it above the effects volume.
  channelGain_[channel] = clampVolume(gain);
  applyChannelVolume(channel);
  // Full volume on both sides is no panning at all, which also clears a channel's earlier pan.
  float side = std::isnan(pan) ? 0.0f : std::fmax(-1.0f, std::fmin(1.0f, pan));
  // Panning only turns down the far side: pan 0.5 gives left 128 and right 255, pan -1 gives left
  // 255 and right 0.
  auto left = static_cast<Uint8>(std::lround(255.0f * (side > 0.0f ? 1.0f - side : 1.0f)));
  auto right = static_cast<Uint8>(std::lround(255.0f * (side < 0.0f ? 1.0f + side : 1.0f)));
  Mix_SetPanning(channel, left, right);
  return lastEffectId_;
}

int SdlMixerAudioEngine::channelOf(unsigned int id) const {
  // Slots that have not been used yet also hold kNoEffect, so it is turned away before the search.
  if (id == kNoEffect) return -1;
  for (int channel = 0; channel < kChannels; ++channel) {
    if (channelEffect_[channel] == id) return Mix_Playing(channel) ? channel : -1;
  }
  return -1;
}

void SdlMixerAudioEngine::applyChannelVolume(int channel) const {
  // A channel keeps its volume from one effect to the next, so this must run for each new effect
  // as well as on a volume change. Effects volume 0.5 with gain 0.5 gives 0.25, or 32 mixer steps.
  Mix_Volume(channel, mixerVolume(effectsVolume_ * channelGain_[channel]));
}

void SdlMixerAudioEngine::pauseEffect(unsigned int id) {
  int channel = channelOf(id);
  if (channel >= 0) Mix_Pause(channel);
}

void SdlMixerAudioEngine::pauseAllEffects() { Mix_Pause(-1); }

void SdlMixerAudioEngine::resumeEffect(unsigned int id) {
  int channel = channelOf(id);
  if (channel >= 0) Mix_Resume(channel);
}

void SdlMixerAudioEngine::resumeAllEffects() { Mix_Resume(-1); }

void SdlMixerAudioEngine::stopEffect(unsigned int id) {
  int channel = channelOf(id);
  if (channel >= 0) Mix_HaltChannel(channel);
}

void SdlMixerAudioEngine::stopAllEffects() { Mix_HaltChannel(-1); }

void SdlMixerAudioEngine::setEffectsVolume(float volume) {
  effectsVolume_ = clampVolume(volume);
  // Effects already playing change at once, each keeping its own gain.
  for (int channel = 0; channel < kChannels; ++channel) applyChannelVolume(channel);
}

}  // namespace engine
