#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Read-only assets under one root, looked up through search paths, plus one
// writable data folder. Names are relative to the assets root ("data/sample.xml").
class FileUtils {
 public:
  static FileUtils* getInstance();

  void setAssetsRoot(const std::string& root);
  const std::string& assetsRoot() const { return root_; }
  // A second root, tried after the first, for assets the build makes rather than the
  // repository holds (the text font); empty for none.
  void setGeneratedAssetsRoot(const std::string& root);
  const std::string& generatedAssetsRoot() const { return generatedRoot_; }

  // Search paths are folders under each assets root tried before the root itself,
  // in the order added ("artworks" makes "title.png" find "artworks/title.png").
  void addSearchPath(const std::string& folder);
  void setSearchPaths(const std::vector<std::string>& folders);
  const std::vector<std::string>& searchPaths() const { return searchPaths_; }

  // Full path of an asset, or empty when it exists nowhere. Absolute names are
  // taken as they are.
  std::string fullPathForFilename(const std::string& name) const;
  bool isFileExist(const std::string& name) const;
  std::optional<std::string> getStringFromFile(const std::string& name) const;

  void setWritablePath(const std::string& folder);
  const std::string& getWritablePath() const { return writable_; }

  // Reads a whole file given by its real path (not looked up in the assets), or only its first maxBytes.
  static std::optional<std::string> readFile(const std::string& path, std::size_t maxBytes = std::string::npos);

  // Where files are found and read: the file system unless the platform installs another (SDL_RWops, which
  // on a phone reads the assets inside the app's package). An empty member keeps the file system's.
  struct FileSource {
    std::function<bool(const std::string& path)> isFile;
    std::function<std::optional<std::string>(const std::string& path, std::size_t maxBytes)> read;
  };
  static void setFileSource(FileSource source);

 private:
  // The asset under one root (its search paths first), or empty.
  std::string findUnder(const std::string& root, const std::string& name) const;

  std::string root_ = ".";
  std::string generatedRoot_;
  std::vector<std::string> searchPaths_;
  std::string writable_ = ".";
};

}  // namespace engine
