// Wrong: the game context makes no screen.
#include "scenes/home/HomeScene.h"
