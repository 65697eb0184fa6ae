#pragma once

#include <string>

// Whether the device is set to Japanese: it picks the Japanese ad networks, pages and texts.
bool isJapaneseDevice();
// The language code the maker's servers take: "ja" on a Japanese device, "en" on every other.
std::string deviceLanguageCode();
