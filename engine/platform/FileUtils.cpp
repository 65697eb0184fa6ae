#include "engine/platform/FileUtils.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace engine {

namespace {
FileUtils::FileSource& source() {
  static FileUtils::FileSource installed;
  return installed;
}

bool isFile(const fs::path& path) {
  if (source().isFile) return source().isFile(path.string());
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

std::optional<std::string> FileUtils::readFile(const std::string& path) {
  if (source().read) return source().read(path);
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

}  // namespace engine
