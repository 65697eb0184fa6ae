// Right: a screen reads the game context.
#include "frame/Game.h"
