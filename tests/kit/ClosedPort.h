#pragma once

#include <string>

namespace kit {

// A loopback TCP port that refuses connections for as long as the object
// lives: bound, so nothing else can take it, and never listened on.
class ClosedPort {
 public:
  ClosedPort();
  ~ClosedPort();
  ClosedPort(const ClosedPort&) = delete;
  ClosedPort& operator=(const ClosedPort&) = delete;

  int port() const { return port_; }
  // "http://127.0.0.1:PORT", without a final slash.
  std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  int socket_ = -1;
  int port_ = 0;
};

}  // namespace kit
