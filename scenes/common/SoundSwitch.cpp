/*
 * Flips the sound state and picks the matching picture. Sound goes on before the effect and music
 * are started, so that they are not asked for while it is off.
 */
#include "scenes/common/SoundSwitch.h"

#include "services/AssetFiles.h"
#include "services/AudioManager.h"

bool switchSound(const char* music) {
  AudioManager* audio = AudioManager::getInstance();
  // Switching off stops the music and every effect playing.
  if (audio->getAudio()) {
    audio->setAudio(false);
    return false;
  }
  audio->setAudio(true);
  audio->playSfx(kButtonSound);
  audio->playBgm(music);
  return true;
}

const char* soundSwitchPicture(bool on) { return on ? "btn_header_sound_on.png" : "btn_header_sound_off.png"; }
