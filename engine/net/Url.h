#pragma once

#include <optional>
#include <string>

namespace engine {

// True when `host` (in lower case) is `domain` or one of its subdomains: "ads.maker.example" belongs to
// "maker.example"; "maker.example.evil.test" and "evilmaker.example" do not. `domain` is compared without
// case; a final dot on either names the same host.
bool hostBelongsTo(const std::string& host, const std::string& domain);

// The parts of an absolute URL, as libcurl's URL parser reads them.
class Url {
 public:
  // Empty for text that is not an absolute URL with a host ("javascript:...", "/path", "maker.example").
  static std::optional<Url> parse(const std::string& text);

  // `reference` (a link's href: absolute, "/path", "page?x", "//host/path") read
  // against the absolute URL `base`, as a browser follows it; empty when either
  // is unusable.
  static std::string resolve(const std::string& base, const std::string& reference);

  // Scheme and host in lower case; the port is the URL's own, or the scheme's default.
  const std::string& scheme() const { return scheme_; }
  const std::string& host() const { return host_; }
  int port() const { return port_; }
  const std::string& path() const { return path_; }
  // Without the "?"; empty when there is none.
  const std::string& query() const { return query_; }

  // True when the host is `host` or one of its subdomains (hostBelongsTo); a host name that only turns up in
  // the path or the query ("evil.test/?maker.example") does not count.
  bool belongsTo(const std::string& host) const { return hostBelongsTo(host_, host); }

 private:
  std::string scheme_;
  std::string host_;
  int port_ = 0;
  std::string path_;
  std::string query_;
};

}  // namespace engine
