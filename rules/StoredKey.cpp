#include "rules/StoredKey.h"

#include <cstdarg>
#include <cstdio>

std::string storedKey(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string key(length > 0 ? length : 0, '\0');
  // vsnprintf writes the terminating NUL too; std::string keeps room for it past size().
  if (length > 0) std::vsnprintf(key.data(), key.size() + 1, format, args);
  va_end(args);
  return key;
}
