/*
 * Finds the sound module in SDL's base path, resolves its factory and hands the engine it makes to
 * the caller, or a NullAudioEngine when loading fails.
 */
#include "engine/audio/SoundDevice.h"

#include <SDL.h>

#include <string>

#include "engine/audio/NullAudioEngine.h"
#include "engine/base/Log.h"

namespace engine {

std::unique_ptr<SimpleAudioEngine> openSoundDevice() {
  char* folder = SDL_GetBasePath();
  const std::string path = std::string(folder ? folder : "") + kSdlMixerModule;
  SDL_free(folder);
  using Factory = SimpleAudioEngine* (*)();
  void* module = SDL_LoadObject(path.c_str());
  auto open = module ? reinterpret_cast<Factory>(SDL_LoadFunction(module, kSdlMixerFactory)) : nullptr;
  if (!open) {
    // Logged while SDL_GetError() still tells of the failed load, before another SDL call can
    // replace it.
    log("audio: cannot load the sound module %s (%s); playing without sound", path.c_str(), SDL_GetError());
    if (module) SDL_UnloadObject(module);
    return std::make_unique<NullAudioEngine>();
  }
  return std::unique_ptr<SimpleAudioEngine>(open());
}

}  // namespace engine
