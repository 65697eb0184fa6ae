#pragma once

#include <rapidjson/document.h>

#include <string>

// The desktop's dump of what is on screen and what the game holds, as JSON (docs/script.md, "dump"):
//   "scene"  the class of the running screen
//   "nodes"  every node shown (visible with all its ancestors) of the running scene, then of the device
//            overlay over it, depth first in draw order
//   "game"   the game context's state with the rules' own field names (GameStateDump), null before it exists
rapidjson::Document sceneDump();

// Writes sceneDump() to the file; false with a reason that says what to do.
bool writeSceneDump(const std::string& path, std::string& error);
