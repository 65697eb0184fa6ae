// Arbitrary bytes as URLs: parsing, resolving a link against a page and the host check must never
// crash, and a URL that belongs to a host must have that host or end in "." and that host (a
// trailing dot, as a fully qualified name has, aside).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/net/PercentEncoding.h"
#include "engine/net/Url.h"

namespace {
constexpr const char* kHost = "maker.example";

bool endsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  // A newline splits the input into a page and a link on it.
  size_t split = bytes.find('\n');
  std::string base = bytes.substr(0, split);
  std::string reference = split == std::string::npos ? "" : bytes.substr(split + 1);

  std::optional<engine::Url> url = engine::Url::parse(base);
  if (url && url->belongsTo(kHost)) {
    std::string host = url->host();
    if (!host.empty() && host.back() == '.') host.pop_back();
    if (host != kHost && !endsWith(host, std::string(".") + kHost)) {
      std::fprintf(stderr, "'%s' was taken as belonging to %s\n", url->host().c_str(), kHost);
      std::abort();
    }
  }
  std::string followed = engine::Url::resolve(base, reference);
  if (!followed.empty() && !engine::Url::parse(followed)) {
    std::fprintf(stderr, "resolving gave '%s', which does not parse\n", followed.c_str());
    std::abort();
  }
  engine::percentEncode(bytes);
  return 0;
}
