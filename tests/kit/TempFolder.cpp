/*
 * Gives tests a private folder that lives as long as its object, a checked way to write files, and
 * the source and build locations.
 */
#include "tests/kit/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace kit {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "mirelo4-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, so `pattern` then holds the real path.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder under " + pattern);
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void writeFile(const std::string& path, const std::string& bytes) {
  std::error_code ec;
  // The error is ignored here because opening the file below fails without its folder.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  if (!out.good()) throw std::runtime_error("cannot write the test file " + path + "; is the folder writable?");
}

std::string sourceDir() {
  const char* fromCTest = std::getenv("MIRELO4_SOURCE_DIR");
  return fromCTest ? fromCTest : MIRELO4_SOURCE_DIR;
}

std::string binaryDir() {
  const char* fromCTest = std::getenv("MIRELO4_BINARY_DIR");
  return fromCTest ? fromCTest : MIRELO4_BINARY_DIR;
}

}  // namespace kit
