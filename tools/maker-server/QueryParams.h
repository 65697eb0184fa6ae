#pragma once

#include <httplib.h>

#include <string>

namespace maker {

// A query parameter's text, or `fallback` when the request has none.
std::string textParam(const httplib::Request& request, const std::string& name, const std::string& fallback);

// A whole-number query parameter kept within [low, high]; `fallback` when it is
// absent or not a number.
long long numberParam(const httplib::Request& request, const std::string& name, long long fallback, long long low,
                      long long high);

// True when the request has the parameter but its text is not a whole number that fits 64 bits.
bool isBadNumberParam(const httplib::Request& request, const std::string& name);

}  // namespace maker
