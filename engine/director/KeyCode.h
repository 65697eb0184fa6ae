#pragma once

namespace engine {

// The keys the game reacts to; the desktop maps Escape and Backspace to Back. The arrows exist only on
// desktop keyboards (the art gallery pages with them).
enum class KeyCode { Back, Menu, Left, Right, Other };

}  // namespace engine
