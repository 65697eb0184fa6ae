#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fuzz {

// A fresh folder under the temporary folder for a target's files, removed when the run exits.
// One per run.
inline std::string makeFolder() {
  static std::string made;
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/mirelo4-fuzz-XXXXXX";
  if (!mkdtemp(pattern.data())) {
    std::perror(("cannot make a folder like " + pattern).c_str());
    std::abort();
  }
  made = pattern;
  std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(made, ec);
  });
  return made;
}

// Writes the bytes as the whole file; a fuzz run that cannot write its input stops loudly.
inline void writeBytes(const std::string& path, const uint8_t* data, size_t size) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) {
    std::perror(("cannot write " + path).c_str());
    std::abort();
  }
}

}  // namespace fuzz
