#pragma once

// Which edge of the screen the icon strip hangs from; every value but Bottom means the top edge.
enum class Gravity : int { Top = 0, Bottom = 1 };
