// The module openSoundDevice() loads: SdlMixerAudioEngine and SDL_mixer behind one C function. The engine's
// own code it uses (the log, FileUtils, the audio engines' base) comes from the executable that loads it.
#include "engine/audio/SdlMixerAudioEngine.h"
#include "engine/audio/SoundDevice.h"

extern "C" __attribute__((visibility("default"))) engine::SimpleAudioEngine* mirelo4_open_sdl_mixer_audio() {
  return engine::SdlMixerAudioEngine::open().release();
}
