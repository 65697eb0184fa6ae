// Wrong: the ads may not reach the game context.
#include "frame/Game.h"
