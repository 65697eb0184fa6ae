#pragma once

#include <string>

// What the device tells through SDL, on the desktop and on the phone alike.
namespace sdl_device {

// Asset and file reads go through SDL_RWops: on a phone SDL_RWFromFile reads a relative path from inside the
// app's package, on a desktop from the file system.
void readFilesThroughSdl();
// The device's language from SDL_GetPreferredLocales (the first it prefers); the environment when SDL tells
// none. SDL reads the SDL_PREFERRED_LOCALES hint first everywhere, then the system's setting.
void takeLanguageFromSdl();
// The first locale SDL prefers, as "ja_JP" or "fr", or empty.
std::string preferredLocale();
// The engine log goes to SDL_Log (logcat on a phone). `plainOnStderr`: SDL's default output is replaced by
// the bare line on stderr, as the desktop has always printed it.
void logThroughSdl(bool plainOnStderr);
// The app's own writable folder from SDL_GetPrefPath, ending in a separator; empty, with one log line, when
// SDL has none.
std::string writableFolder(const char* organisation, const char* app);

}  // namespace sdl_device
