/*
 * Turns asset names into real paths and reads files whole. Each lookup goes to the disk and
 * nothing is cached, so a changed root or search path counts from the next lookup.
 * getStringFromFile resolves its name through fullPathForFilename before readFile opens it.
 */
#include "engine/platform/FileUtils.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace engine {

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
  std::error_code ec;
  fs::path asGiven(name);
  if (asGiven.is_absolute()) return fs::is_regular_file(asGiven, ec) ? name : std::string();
  std::string found = findUnder(root_, name);
  // Without the empty check, an unset second root would make the name relative to the working
  // directory.
  if (found.empty() && !generatedRoot_.empty()) found = findUnder(generatedRoot_, name);
  return found;
}

std::string FileUtils::findUnder(const std::string& root, const std::string& name) const {
  // With an error code passed in, a path that cannot be examined counts as not found instead of
  // throwing.
  std::error_code ec;
  for (const std::string& folder : searchPaths_) {
    fs::path candidate = fs::path(root) / folder / name;
    if (fs::is_regular_file(candidate, ec)) return candidate.string();
  }
  fs::path candidate = fs::path(root) / name;
  return fs::is_regular_file(candidate, ec) ? candidate.string() : std::string();
}

bool FileUtils::isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }

std::optional<std::string> FileUtils::getStringFromFile(const std::string& name) const {
  std::string path = fullPathForFilename(name);
  if (path.empty()) return std::nullopt;
  return readFile(path);
}

void FileUtils::setWritablePath(const std::string& folder) { writable_ = folder; }

std::optional<std::string> FileUtils::readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  // An empty file inserts nothing, yet str() still gives an empty string, which callers can tell
  // from the nullopt of a file that did not open.
  content << in.rdbuf();
  return content.str();
}

}  // namespace engine
