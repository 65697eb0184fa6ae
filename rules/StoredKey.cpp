#include "rules/StoredKey.h"

#include <cstdarg>
#include <cstdio>

std::string storedKey(const char* format, ...) {
  // Every key the game forms fits the buffer, so one formatting pass is the rule; a longer one is formatted again.
  char buffer[64];
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  int length = std::vsnprintf(buffer, sizeof buffer, format, copy);
  va_end(copy);
  std::string key;
  if (length > 0 && static_cast<size_t>(length) < sizeof buffer) {
    key.assign(buffer, length);
  } else if (length > 0) {
    key.resize(length);
    // vsnprintf writes the terminating NUL too; std::string keeps room for it past size().
    std::vsnprintf(key.data(), key.size() + 1, format, args);
  }
  va_end(args);
  return key;
}
