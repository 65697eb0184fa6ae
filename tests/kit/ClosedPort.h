#pragma once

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

 private:
  int socket_ = -1;
  int port_ = 0;
};

}  // namespace kit
