#include "engine/net/WebAddress.h"

#include <cctype>

namespace engine {

namespace {
constexpr int kHttpPort = 80;
constexpr int kHttpsPort = 443;
constexpr int kHighestPort = 65535;

bool isAsciiAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

char lowered(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = lowered(c);
  return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// A browser drops spaces and control characters at both ends, and tabs and line breaks anywhere.
std::string cleaned(const std::string& text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && static_cast<unsigned char>(text[begin]) <= 0x20) ++begin;
  while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 0x20) --end;
  std::string kept;
  for (size_t i = begin; i < end; ++i) {
    if (text[i] != '\t' && text[i] != '\n' && text[i] != '\r') kept += text[i];
  }
  return kept;
}

// Decodes percent escapes; a "%" without two hex digits stays as it is, as in a browser.
std::string percentDecoded(const std::string& text) {
  std::string decoded;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
      decoded += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

// The characters a browser refuses in a domain, beyond ASCII included (they would need IDNA).
bool isRefusedInDomain(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (byte <= 0x20 || byte >= 0x7F) return true;
  for (char refused : std::string("#%/:<>?@[\\]^|")) {
    if (c == refused) return true;
  }
  return false;
}

// "[" hex digits, colons and dots "]": enough to tell an IPv6 host from anything else.
bool isBracketedIpv6(const std::string& host) {
  if (host.size() < 3 || host.front() != '[' || host.back() != ']') return false;
  for (size_t i = 1; i + 1 < host.size(); ++i) {
    const char c = host[i];
    if (hexValue(c) < 0 && c != ':' && c != '.') return false;
  }
  return true;
}

std::string loweredAll(std::string text) {
  for (char& c : text) c = lowered(c);
  return text;
}
}  // namespace

std::optional<WebAddress> WebAddress::parse(const std::string& text) {
  const std::string address = cleaned(text);
  const size_t colon = address.find(':');
  if (colon == std::string::npos || colon == 0 || !isAsciiAlpha(address[0])) return std::nullopt;
  WebAddress parsed;
  parsed.scheme_ = loweredAll(address.substr(0, colon));
  if (parsed.scheme_ != "http" && parsed.scheme_ != "https") return std::nullopt;

  // For http(s) a browser skips any run of slashes and backslashes before the host, and a backslash ends
  // the host as a slash does.
  size_t begin = colon + 1;
  while (begin < address.size() && (address[begin] == '/' || address[begin] == '\\')) ++begin;
  const size_t end = address.find_first_of("/\\?#", begin);
  std::string authority = address.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
  // Everything up to the last "@" is user info, never the host.
  const size_t at = authority.rfind('@');
  if (at != std::string::npos) authority.erase(0, at + 1);

  std::string host = authority;
  std::string port;
  const size_t closing = authority.rfind(']');
  const size_t portColon = authority.find(':', closing == std::string::npos ? 0 : closing);
  if (portColon != std::string::npos) {
    host = authority.substr(0, portColon);
    port = authority.substr(portColon + 1);
  }

  if (host.empty()) return std::nullopt;
  if (host.front() == '[') {
    if (!isBracketedIpv6(host)) return std::nullopt;
    parsed.host_ = loweredAll(host);
  } else {
    parsed.host_ = loweredAll(percentDecoded(host));
    for (char c : parsed.host_) {
      if (isRefusedInDomain(c)) return std::nullopt;
    }
  }

  parsed.port_ = parsed.scheme_ == "https" ? kHttpsPort : kHttpPort;
  if (!port.empty()) {
    long value = 0;
    for (char c : port) {
      if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
      value = value * 10 + (c - '0');
      if (value > kHighestPort) return std::nullopt;
    }
    parsed.port_ = static_cast<int>(value);
  }
  return parsed;
}

bool WebAddress::hasDefaultPort() const { return port_ == (scheme_ == "https" ? kHttpsPort : kHttpPort); }

}  // namespace engine
