/*
 * Ends the director, the game, sound and storage in turn.
 */
#include "engine/platform/ShutDown.h"

#include "engine/audio/SimpleAudioEngine.h"
#include "engine/director/Director.h"
#include "engine/platform/KeyValueStore.h"

namespace engine {

void shutDown(const std::function<void()>& endGame) {
  Director::getInstance()->reset();
  // Calling an empty std::function would throw.
  if (endGame) endGame();
  SimpleAudioEngine::setInstance(nullptr);
  KeyValueStore::closeShared();
}

}  // namespace engine
