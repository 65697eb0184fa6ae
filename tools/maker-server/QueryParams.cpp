/*
 * Reads request parameters as text or as clamped whole numbers. Both number functions share one
 * strict parser, so they agree on what counts as a number.
 */
#include "tools/maker-server/QueryParams.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>

namespace maker {

std::string textParam(const httplib::Request& request, const std::string& name, const std::string& fallback) {
  return request.has_param(name) ? request.get_param_value(name) : fallback;
}

namespace {
std::optional<long long> wholeNumber(const std::string& text) {
  char* end = nullptr;
  // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would reject
  // a good number.
  errno = 0;
  const long long value = std::strtoll(text.c_str(), &end, 10);
  // "12x" fails on the leftover x; empty text needs its own test, as it leaves nothing over.
  if (text.empty() || *end != '\0' || errno == ERANGE) return std::nullopt;
  return value;
}
}  // namespace

long long numberParam(const httplib::Request& request, const std::string& name, long long fallback, long long low,
                      long long high) {
  if (!request.has_param(name)) return fallback;
  std::optional<long long> value = wholeNumber(request.get_param_value(name));
  // With a range of 200 to 599, "700" gives 599 but "7x" gives the fallback.
  return value ? std::clamp(*value, low, high) : fallback;
}

bool isBadNumberParam(const httplib::Request& request, const std::string& name) {
  return request.has_param(name) && !wholeNumber(request.get_param_value(name));
}

}  // namespace maker
