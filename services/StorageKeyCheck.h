#pragma once

#include <optional>
#include <string>

namespace engine {
class KeyValueStore;
}

// What keeps the settings' storage key from serving the store, or nothing when it can: no key or an empty one
// (a settings file missing or cut short leaves it so), or a key that reads none of the enciphered values the
// store holds (another settings file's key). The message names the file to fix and how. The game must not
// touch the store while there is a problem: every value would read as unreadable and be saved over.
std::optional<std::string> storageKeyProblem(const engine::KeyValueStore& store);
