#pragma once

#include <rapidjson/document.h>

namespace engine {
class Scene;
}

// The dump's "game" object: the game context's mode and die count, the player, the book of runs and the
// collection, with the rules' own field names, and what the running screen adds as a DumpSource (the game
// screen's day). Null while no game context exists.
rapidjson::Value gameStateDump(const engine::Scene* scene, rapidjson::Document::AllocatorType& allocator);
