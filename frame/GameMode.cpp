/*
 * A plain switch over string literals, so the returned text needs no freeing.
 */
#include "frame/GameMode.h"

const char* gameModeName(int mode) {
  switch (mode) {
    case 0: return "Cheat";
    case 1: return "Debug";
    case 2: return "Debug & Cheat";
    case 3: return "Hint";
    case 4: return "Release";
    default: return "Unknown";
  }
}
