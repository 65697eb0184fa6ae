#include "tools/maker-server/QueryParams.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace maker {

std::string textParam(const httplib::Request& request, const std::string& name, const std::string& fallback) {
  return request.has_param(name) ? request.get_param_value(name) : fallback;
}

long long numberParam(const httplib::Request& request, const std::string& name, long long fallback, long long low,
                      long long high) {
  if (!request.has_param(name)) return fallback;
  const std::string text = request.get_param_value(name);
  char* end = nullptr;
  errno = 0;
  const long long value = std::strtoll(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || errno == ERANGE) return fallback;
  return std::clamp(value, low, high);
}

}  // namespace maker
