/*
 * Holds the program's one audio engine in a function-local static, created on first use, and fills
 * it with a silent engine when empty.
 */
#include "engine/audio/SimpleAudioEngine.h"

#include "engine/audio/NullAudioEngine.h"

namespace engine {

namespace {
std::unique_ptr<SimpleAudioEngine>& installed() {
  static std::unique_ptr<SimpleAudioEngine> engine;
  return engine;
}
}  // namespace

SimpleAudioEngine* SimpleAudioEngine::getInstance() {
  if (!installed()) installed() = std::make_unique<NullAudioEngine>();
  return installed().get();
}

// Destroys the previous engine, so pointers from getInstance() must not be kept across this call.
void SimpleAudioEngine::setInstance(std::unique_ptr<SimpleAudioEngine> engine) { installed() = std::move(engine); }

}  // namespace engine
