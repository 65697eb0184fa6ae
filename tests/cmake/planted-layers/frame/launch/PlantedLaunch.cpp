// Right: the launch makes the first screen.
#include "scenes/home/HomeScene.h"
