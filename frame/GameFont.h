#pragma once

// The font every label of the game names; assets/fonts/aliases.txt maps it to the font file shipped.
inline constexpr const char* kGameFont = "fonts/JK_Gothic_M.ttf";
