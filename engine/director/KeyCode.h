#pragma once

namespace engine {

// The keys the game reacts to; the desktop maps Escape to Back.
enum class KeyCode { Back, Menu, Other };

}  // namespace engine
