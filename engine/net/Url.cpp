/*
 * Splits and resolves URLs with libcurl's URL parser and tests whether a host lies within a
 * domain. parse() stores scheme and host in lower case, and hostBelongsTo() relies on that: it
 * lowers the domain but not the host.
 */
#include "engine/net/Url.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>

namespace engine {

namespace {
struct UrlHandleDeleter {
  void operator()(CURLU* handle) const { curl_url_cleanup(handle); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlHandleDeleter>;

// One part of the parsed URL; empty when the URL has none.
std::string part(CURLU* handle, CURLUPart which, unsigned int flags = 0) {
  // libcurl allocates the text, so it is copied and then released with curl_free().
  char* text = nullptr;
  if (curl_url_get(handle, which, &text, flags) != CURLUE_OK) return std::string();
  std::string copy(text);
  curl_free(text);
  return copy;
}

std::string lowered(std::string text) {
  // Taken as unsigned char because std::tolower is undefined for negative values.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// A fully qualified name may end in a dot; it names the same host.
std::string withoutFinalDot(std::string host) {
  if (!host.empty() && host.back() == '.') host.pop_back();
  return host;
}
}  // namespace

std::optional<Url> Url::parse(const std::string& text) {
  UrlHandle handle(curl_url());
  // The flag also admits schemes libcurl cannot fetch, so a parsed URL need not be fetchable.
  if (!handle || curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
    return std::nullopt;
  }
  Url url;
  url.host_ = lowered(part(handle.get(), CURLUPART_HOST));
  if (url.host_.empty()) return std::nullopt;
  url.scheme_ = lowered(part(handle.get(), CURLUPART_SCHEME));
  // An https URL without a port gives 443; with an unknown scheme the text is empty and the port
  // 0.
  url.port_ = std::atoi(part(handle.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT).c_str());
  url.path_ = part(handle.get(), CURLUPART_PATH);
  url.query_ = part(handle.get(), CURLUPART_QUERY);
  return url;
}

// Base path /x/y with reference z gives /x/z; an absolute reference replaces the base. Failure
// gives an empty string.
std::string Url::resolve(const std::string& base, const std::string& reference) {
  UrlHandle handle(curl_url());
  // Setting a relative URL on a handle that holds one resolves it against that one.
  if (!handle || curl_url_set(handle.get(), CURLUPART_URL, base.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK ||
      curl_url_set(handle.get(), CURLUPART_URL, reference.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
    return std::string();
  }
  return part(handle.get(), CURLUPART_URL);
}

bool hostBelongsTo(const std::string& host, const std::string& domain) {
  const std::string wanted = withoutFinalDot(lowered(domain));
  const std::string own = withoutFinalDot(host);
  // Keeps an empty domain, or a lone dot, from matching an empty host.
  if (wanted.empty()) return false;
  if (own == wanted) return true;
  // For shop.test, my.shop.test passes but myshop.test does not, as no dot precedes the match.
  return own.size() > wanted.size() && own.compare(own.size() - wanted.size(), wanted.size(), wanted) == 0 &&
         own[own.size() - wanted.size() - 1] == '.';
}

}  // namespace engine
