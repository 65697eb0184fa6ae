/*
 * Turns a fault kind into a base URL, taken from the closed port, from an HTTPS server started
 * here, or from the caller's server.
 */
#include "tests/kit/FaultyEndpoint.h"

namespace kit {

FaultyEndpoint::FaultyEndpoint(const std::string& kind, const MakerServer& server,
                               const std::vector<std::string>& paths) {
  if (kind == "refused") {
    baseUrl_ = closed_.baseUrl();
  } else if (kind == "tls") {
    tlsServer_ = std::make_unique<MakerServer>(MakerServer::Scheme::Https);
    baseUrl_ = tlsServer_->baseUrl();
  } else {
    // Only this branch changes `server`; an empty `paths` sets no fault.
    for (const std::string& path : paths) server.setFault(path, kind);
    baseUrl_ = server.baseUrl();
  }
}

}  // namespace kit
