/*
 * Chooses the game services implementation: the installed factory's, or the base class that does
 * nothing.
 */
#include "bridge/GameServices.h"

#include <utility>

namespace {
GameServices::Factory& factory() {
  // Built on first use, so setFactory works even during another file's static initialisation.
  static GameServices::Factory installed;
  return installed;
}
}  // namespace

void GameServices::setFactory(Factory made) { factory() = std::move(made); }

std::unique_ptr<GameServices> GameServices::create() {
  if (factory()) return factory()();
  return std::make_unique<GameServices>();
}
