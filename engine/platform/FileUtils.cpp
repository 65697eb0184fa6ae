/*
 * Turns asset names into paths and reads files, through the file system or an installed source.
 * Lookup takes the first existing file, so an asset under the main root hides its namesake under
 * the generated one. getStringFromFile chains that lookup to readFile, which takes its path as it
 * is. Roots and search paths belong to the instance, while the source is shared by the whole
 * process.
 */
#include "engine/platform/FileUtils.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace engine {

namespace {
FileUtils::FileSource& source() {
  // Built at the first call, so a source can be installed even while other statics are being
  // initialised.
  static FileUtils::FileSource installed;
  return installed;
}

bool isFile(const fs::path& path) {
  if (source().isFile) return source().isFile(path.string());
  // With the error code a missing or unreachable path gives false instead of throwing.
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}
}  // namespace

void FileUtils::setFileSource(FileSource newSource) { source() = std::move(newSource); }

FileUtils* FileUtils::getInstance() {
  static FileUtils instance;
  return &instance;
}

void FileUtils::setAssetsRoot(const std::string& root) { root_ = root; }

void FileUtils::addSearchPath(const std::string& folder) { searchPaths_.push_back(folder); }

void FileUtils::setSearchPaths(const std::vector<std::string>& folders) { searchPaths_ = folders; }

void FileUtils::setGeneratedAssetsRoot(const std::string& root) { generatedRoot_ = root; }

std::string FileUtils::fullPathForFilename(const std::string& name) const {
  if (name.empty()) return {};
  fs::path asGiven(name);
  if (asGiven.is_absolute()) return isFile(asGiven) ? name : std::string();
  std::string found = findUnder(root_, name);
  if (found.empty() && !generatedRoot_.empty()) found = findUnder(generatedRoot_, name);
  return found;
}

std::string FileUtils::findUnder(const std::string& root, const std::string& name) const {
  for (const std::string& folder : searchPaths_) {
    // With root "assets" and folder "artworks", "title.png" is tried as
    // "assets/artworks/title.png" before "assets/title.png". An absolute folder replaces the root
    // in this join.
    fs::path candidate = fs::path(root) / folder / name;
    if (isFile(candidate)) return candidate.string();
  }
  fs::path candidate = fs::path(root) / name;
  return isFile(candidate) ? candidate.string() : std::string();
}

bool FileUtils::isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }

std::optional<std::string> FileUtils::getStringFromFile(const std::string& name) const {
  std::string path = fullPathForFilename(name);
  if (path.empty()) return std::nullopt;
  return readFile(path);
}

void FileUtils::setWritablePath(const std::string& folder) { writable_ = folder; }

// Straight into the string at the size the file has, then whatever more there is (a file that grew, a
// pipe, which has no size), without a stream buffer's copy in between: sheets are megabytes.
std::optional<std::string> FileUtils::readFile(const std::string& path, std::size_t maxBytes) {
  if (source().read) return source().read(path, maxBytes);
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) return std::nullopt;
  std::string content;
  struct stat info {};
  if (fstat(fileno(file.get()), &info) == 0 && info.st_size > 0) {
    // The default maxBytes is the largest size_t, so the file's own size wins.
    content.resize(std::min(static_cast<std::size_t>(info.st_size), maxBytes));
    // Trims the string to what was really read, should the file have shrunk since fstat.
    content.resize(std::fread(content.data(), 1, content.size(), file.get()));
  }
  char more[4096];
  // A pipe read with maxBytes 5000 takes 4096 bytes, then 904, and stops at the limit.
  while (content.size() < maxBytes) {
    std::size_t got = std::fread(more, 1, std::min(sizeof more, maxBytes - content.size()), file.get());
    if (got == 0) break;
    content.append(more, got);
  }
  return content;
}

}  // namespace engine
