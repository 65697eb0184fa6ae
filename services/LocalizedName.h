#pragma once

#include <string>

// The asset of the game's language (LocaleManager) among twins that differ by name: the name itself in
// Japanese, with "_en" before its extension in English ("btn_eat_off.png" gives "btn_eat_off_en.png",
// "data/sample.xml" gives "data/sample_en.xml"). tools/art draws an English twin of every lettered picture
// under that name.
std::string localizedName(const std::string& name);

// The same renaming for a given language code.
std::string localizedName(const std::string& name, int language);
