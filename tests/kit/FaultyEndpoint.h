#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/kit/ClosedPort.h"
#include "tests/kit/MakerServer.h"

namespace kit {

// Where requests meet a fault of one kind, for as long as the object lives: "refused", a closed loopback port;
// "tls", an HTTPS emulator whose certificate nothing trusts; any other kind of the emulator's fault switch
// ("500", "timeout", "garbage", "endless"; "none" for no fault), `server` told to answer each of `paths` with it.
class FaultyEndpoint {
 public:
  FaultyEndpoint(const std::string& kind, const MakerServer& server, const std::vector<std::string>& paths);

  // Scheme, host and port, without a final slash.
  const std::string& baseUrl() const { return baseUrl_; }

 private:
  ClosedPort closed_;
  std::unique_ptr<MakerServer> tlsServer_;
  std::string baseUrl_;
};

}  // namespace kit
