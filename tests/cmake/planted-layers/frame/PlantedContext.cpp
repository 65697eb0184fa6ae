// Wrong: the game context makes no screen.
#include "scenes/HomeScene.h"
