#include "tests/kit/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace kit {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "mirelo4-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder under " + pattern);
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::string sourceDir() {
  const char* fromCTest = std::getenv("MIRELO4_SOURCE_DIR");
  return fromCTest ? fromCTest : MIRELO4_SOURCE_DIR;
}

}  // namespace kit
