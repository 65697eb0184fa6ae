// Right: the launch makes the first screen.
#include "scenes/HomeScene.h"
