#pragma once

#include <sys/types.h>

#include <string>

namespace kit {

// The built mirelo4-maker-server running as a child process on 127.0.0.1, on a
// port the system chose unless one is given, speaking HTTP or HTTPS with a
// certificate that nothing trusts; stopped when the object goes. Throws, saying what
// to do, when the program is missing or does not start listening. A test that
// uses it makes its executable depend on the mirelo4-maker-server target.
// The server is killed when the thread that started it ends, so start it on the
// test's main thread (in a test or in SetUpTestSuite).
class MakerServer {
 public:
  enum class Scheme { Http, Https };

  explicit MakerServer(Scheme scheme = Scheme::Http, int port = 0);
  ~MakerServer();
  MakerServer(const MakerServer&) = delete;
  MakerServer& operator=(const MakerServer&) = delete;

  int port() const { return port_; }
  // "http://127.0.0.1:PORT" (or https), without a final slash.
  const std::string& baseUrl() const { return baseUrl_; }
  // The base URL followed by `pathAndQuery` ("/time?at=0").
  std::string url(const std::string& pathAndQuery) const { return baseUrl_ + pathAndQuery; }

  // Sends one of the server's /test/ switches ("/test/checkin?dialogad=1&userid=42") and waits for it to
  // be taken. Throws when the server does not confirm; HTTP servers only, since nothing trusts the HTTPS one.
  void tell(const std::string& pathAndQuery) const;
  // Makes the server answer requests to `path` with a fault ("500", "timeout", "garbage"; "none" ends it)
  // through its /test/fail switch.
  void setFault(const std::string& path, const std::string& kind) const;

  // An HTTPS server's certificate (PEM), to trust it on purpose; empty for HTTP.
  const std::string& certificatePem() const { return certificatePem_; }

  // The path of the built program.
  static std::string programPath();

 private:
  void stop();

  pid_t pid_ = -1;
  int port_ = 0;
  std::string baseUrl_;
  std::string certificatePem_;
};

}  // namespace kit
