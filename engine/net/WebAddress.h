#pragma once

#include <optional>
#include <string>

namespace engine {

// The scheme, host and port of an http or https address, read as a browser reads it (the WHATWG URL
// rules), for deciding where a browser would really go. libcurl's parser (Url) reads some addresses
// differently: in "https://evil.test\@maker.example/" it takes "evil.test\" for user info, while a browser
// takes the backslash for a slash and goes to evil.test.
class WebAddress {
 public:
  // Empty for any other scheme ("javascript:", "intent:", "data:", "ftp:"), for an address without a host and
  // for a host or port a browser would refuse. Hosts beyond ASCII (which a browser would convert) count as
  // refused.
  static std::optional<WebAddress> parse(const std::string& text);

  // "http" or "https".
  const std::string& scheme() const { return scheme_; }
  // In lower case, percent escapes decoded; an IPv6 host keeps its brackets.
  const std::string& host() const { return host_; }
  // The address's own port, or its scheme's default.
  int port() const { return port_; }
  bool hasDefaultPort() const;

 private:
  std::string scheme_;
  std::string host_;
  int port_ = 0;
};

}  // namespace engine
