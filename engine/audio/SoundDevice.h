#pragma once

#include <memory>

#include "engine/audio/SimpleAudioEngine.h"

namespace engine {

// The SDL_mixer audio engine on the default audio device, loaded from its own module beside the executable
// (kSdlMixerModule) when sound is first opened: SDL_mixer and its decoders (some thirty libraries) then never
// load in a process that plays no sound, such as the headless app. A module that cannot be loaded, or a
// device that does not open, gives a NullAudioEngine and one log line saying why.
//
// The module stays loaded to the end of the process: the engine it returns runs its code.
std::unique_ptr<SimpleAudioEngine> openSoundDevice();

// The module's file name and the one function it exports, which returns what SdlMixerAudioEngine::open()
// does, the caller owning it.
inline constexpr char kSdlMixerModule[] = "libmirelo4-sdl-mixer.so";
inline constexpr char kSdlMixerFactory[] = "mirelo4_open_sdl_mixer_audio";

}  // namespace engine
