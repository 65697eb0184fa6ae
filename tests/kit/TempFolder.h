#pragma once

#include <string>

namespace kit {

// A fresh folder under the system's temporary folder, removed with everything in it
// when the object goes.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Writes `bytes` to the file at `path`, making its folders; throws when it cannot.
void writeFile(const std::string& path, const std::string& bytes);

// The checked-out source tree (for assets and fixtures), from the environment
// CTest sets, else the folder the tests were built from.
std::string sourceDir();
// The build folder (generated assets, built programs), likewise.
std::string binaryDir();

}  // namespace kit
