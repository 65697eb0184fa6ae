/*
 * Connects the engine to the device through SDL: file access, language, log output and writable
 * folder. For the first three it hands the engine a function to call, so the work is done in those
 * callbacks and not in the functions that install them. writableFolder and preferredLocale give
 * their answer directly, as plain strings that own their text.
 */
#include "platform/sdl/SdlDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"

namespace sdl_device {

namespace {
struct RWopsCloser {
  void operator()(SDL_RWops* file) const { SDL_RWclose(file); }
};
using RWops = std::unique_ptr<SDL_RWops, RWopsCloser>;

bool isFile(const std::string& path) {
  // A folder opens as a file on Linux; a phone's package holds no folders SDL could open.
  std::error_code ec;
  // The error_code overload does not throw: a path that cannot be examined counts as no folder,
  // and the open below decides.
  if (std::filesystem::is_directory(path, ec)) return false;
  return RWops(SDL_RWFromFile(path.c_str(), "rb")) != nullptr;
}

std::optional<std::string> read(const std::string& path, std::size_t maxBytes) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return std::nullopt;
  RWops file(SDL_RWFromFile(path.c_str(), "rb"));
  if (!file) return std::nullopt;
  std::string bytes;
  char chunk[64 * 1024];
  while (bytes.size() < maxBytes) {
    // The last request shrinks to what maxBytes still allows: with a limit of 100000 the first
    // asks for 65536 bytes and, if that is filled, the second for 34464. A short read just goes
    // round again; zero ends the loop.
    std::size_t got = SDL_RWread(file.get(), chunk, 1, std::min(sizeof chunk, maxBytes - bytes.size()));
    if (got == 0) break;
    bytes.append(chunk, got);
  }
  return bytes;
}

void plainLine(void*, int, SDL_LogPriority, const char* message) { std::fprintf(stderr, "%s\n", message); }
}  // namespace

void readFilesThroughSdl() { engine::FileUtils::setFileSource({isFile, read}); }

std::string preferredLocale() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  std::string locale;
  if (locales && locales[0].language) {
    locale = locales[0].language;
    if (locales[0].country) locale += std::string("_") + locales[0].country;
  }
  // SDL_free accepts null, so the case without locales needs no branch. The strings lie in the
  // same block, hence the copy into locale beforehand.
  SDL_free(locales);
  return locale;
}

void takeLanguageFromSdl() { engine::Application::setLocaleSource(preferredLocale); }

void logThroughSdl(bool plainOnStderr) {
  if (plainOnStderr) SDL_LogSetOutputFunction(plainLine, nullptr);
  engine::setLogOutput([](const std::string& line) { SDL_Log("%s", line.c_str()); });
}

std::string writableFolder(const char* organisation, const char* app) {
  char* path = SDL_GetPrefPath(organisation, app);
  if (!path) {
    engine::log("mirelo4: SDL gives no writable folder (%s)", SDL_GetError());
    return {};
  }
  std::string folder = path;
  SDL_free(path);
  return folder;
}

}  // namespace sdl_device
