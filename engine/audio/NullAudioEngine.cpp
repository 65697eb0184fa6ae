/*
 * Turns each audio call into one line of text for note(), with no sound made here. The text holds
 * the call's name and its arguments, so a run can be compared with expected lines. Besides the
 * notes, the volume setters store a clamped volume and playEffect() counts up the ids it returns.
 */
#include "engine/audio/NullAudioEngine.h"

#include <cstdio>

namespace engine {

namespace {
// "%g": 1.0 reads "1" and 0.5 reads "0.5", so expected lines stay short.
std::string number(float value) {
  // "%g" keeps six significant digits, so 0.123456789 reads "0.123457". Even with sign and
  // exponent, as in "-1.17549e-38", the text fits easily.
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

const char* loopWord(bool loop) { return loop ? "loop" : "once"; }
}  // namespace

void NullAudioEngine::preloadBackgroundMusic(const std::string& path) { note("preloadBackgroundMusic " + path); }

void NullAudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
  note("playBackgroundMusic " + path + " " + loopWord(loop));
}

void NullAudioEngine::stopBackgroundMusic(bool releaseData) {
  note(releaseData ? "stopBackgroundMusic release" : "stopBackgroundMusic keep");
}

void NullAudioEngine::pauseBackgroundMusic() { note("pauseBackgroundMusic"); }

void NullAudioEngine::resumeBackgroundMusic() { note("resumeBackgroundMusic"); }

void NullAudioEngine::setBackgroundMusicVolume(float volume) {
  // The note shows the volume as the caller passed it, while musicVolume_ gets what clampVolume()
  // makes of it, so the two can differ.
  note("setBackgroundMusicVolume " + number(volume));
  musicVolume_ = clampVolume(volume);
}

void NullAudioEngine::preloadEffect(const std::string& path) { note("preloadEffect " + path); }

void NullAudioEngine::unloadEffect(const std::string& path) { note("unloadEffect " + path); }

unsigned int NullAudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
  // Raised before use, so the note and the caller get the same new id. With lastEffectId_ at 4, a
  // call might note "playEffect a.wav once pitch 1 pan 0 gain 0.5 -> 5" and return 5.
  ++lastEffectId_;
  note("playEffect " + path + " " + loopWord(loop) + " pitch " + number(pitch) + " pan " + number(pan) + " gain " +
       number(gain) + " -> " + std::to_string(lastEffectId_));
  return lastEffectId_;
}

// Ids are not checked against those handed out: an unknown one is noted like any other.
void NullAudioEngine::pauseEffect(unsigned int id) { note("pauseEffect " + std::to_string(id)); }

void NullAudioEngine::pauseAllEffects() { note("pauseAllEffects"); }

void NullAudioEngine::resumeEffect(unsigned int id) { note("resumeEffect " + std::to_string(id)); }

void NullAudioEngine::resumeAllEffects() { note("resumeAllEffects"); }

void NullAudioEngine::stopEffect(unsigned int id) { note("stopEffect " + std::to_string(id)); }

void NullAudioEngine::stopAllEffects() { note("stopAllEffects"); }

void NullAudioEngine::setEffectsVolume(float volume) {
  // As with the music, the note has the volume before clamping.
  note("setEffectsVolume " + number(volume));
  effectsVolume_ = clampVolume(volume);
}

}  // namespace engine
