// mirelo4-maker-server: answers the endpoints of the maker's servers on loopback,
// for the tests and for playing on the desktop.
#include <httplib.h>
#include <signal.h>
#include <sys/socket.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include "engine/platform/FileUtils.h"
#include "tools/maker-server/AdRoutes.h"
#include "tools/maker-server/CheckInRoutes.h"
#include "tools/maker-server/FaultSwitch.h"
#include "tools/maker-server/LivesTimeRoutes.h"
#include "tools/maker-server/PromotionRoutes.h"
#include "tools/maker-server/RouteIndex.h"
#include "tools/maker-server/SelfSignedCertificate.h"
#include "tools/maker-server/TestRoutes.h"
#include "tools/maker-server/TimeRoutes.h"
#include "tools/maker-server/WebPageRoutes.h"

namespace {
const char* const kHost = "127.0.0.1";

constexpr const char* kUsage =
    "usage: mirelo4-maker-server [--port N] [--tls [--certificate FILE]]\n"
    "  --port N   listen on 127.0.0.1:N; 0 (the default) lets the system choose.\n"
    "  --tls      speak HTTPS with a self-signed certificate made at start, which\n"
    "             clients that check certificates refuse.\n"
    "  --certificate FILE  with --tls, write that certificate (PEM) to FILE before\n"
    "             listening, for a client told to trust it.\n"
    "  --help     print this and exit.\n"
    "The first line on stdout is \"listening on 127.0.0.1:PORT\".\n";

[[noreturn]] void usage(const char* problem) {
  std::fprintf(stderr, "mirelo4-maker-server: %s\n%s", problem, kUsage);
  std::exit(2);
}

struct Options {
  int port = 0;
  bool tls = false;
  std::string certificateFile;
};

bool writeFile(const std::string& path, const std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  return std::fclose(file) == 0 && written;
}

Options optionsFrom(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0) {
      std::fputs(kUsage, stdout);
      std::exit(0);
    }
    if (std::strcmp(argv[i], "--tls") == 0) {
      options.tls = true;
      continue;
    }
    if (std::strcmp(argv[i], "--certificate") == 0) {
      if (i + 1 == argc) usage("--certificate needs a file name");
      options.certificateFile = argv[++i];
      continue;
    }
    if (std::strcmp(argv[i], "--port") != 0) usage((std::string("unknown argument ") + argv[i]).c_str());
    if (i + 1 == argc) usage("--port needs a number");
    char* end = nullptr;
    const long value = std::strtol(argv[++i], &end, 10);
    if (*end != '\0' || value < 0 || value > 65535) usage("--port takes a number from 0 to 65535");
    options.port = static_cast<int>(value);
  }
  if (!options.certificateFile.empty() && !options.tls) usage("--certificate needs --tls");
  return options;
}
}  // namespace

int main(int argc, char** argv) {
  const Options options = optionsFrom(argc, argv);

  // Termination signals are taken by one thread that stops the server, so the
  // process ends through main; every thread started later inherits the mask.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  // Declared before the server, which may hold on to it.
  std::unique_ptr<maker::SelfSignedCertificate> certificate;
  std::unique_ptr<httplib::Server> made;
  if (options.tls) {
    certificate = std::make_unique<maker::SelfSignedCertificate>();
    if (!certificate->valid()) {
      std::fprintf(stderr, "mirelo4-maker-server: OpenSSL could not make a certificate; run without --tls\n");
      return 1;
    }
    if (!options.certificateFile.empty() && !writeFile(options.certificateFile, certificate->pem())) {
      std::fprintf(stderr, "mirelo4-maker-server: cannot write the certificate to %s\n",
                   options.certificateFile.c_str());
      return 1;
    }
    made = std::make_unique<httplib::SSLServer>(certificate->certificate(), certificate->key());
  } else {
    made = std::make_unique<httplib::Server>();
  }
  httplib::Server& server = *made;
  // Only SO_REUSEADDR (a restart may bind at once): the library's default also sets SO_REUSEPORT, with which
  // a second server on the same port would share it instead of failing.
  server.set_socket_options([](socket_t socket) {
    int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  if (!server.is_valid()) {
    std::fprintf(stderr, "mirelo4-maker-server: the TLS set-up failed; run without --tls\n");
    return 1;
  }
  // The check-in and lives routes check passwords against the game's settings, and the promotion pictures
  // are the game's too: all read from the source tree's assets, or $MIRELO4_MAKER_ASSETS.
  const char* assets = std::getenv("MIRELO4_MAKER_ASSETS");
  engine::FileUtils::getInstance()->setAssetsRoot(assets ? assets : MIRELO4_SOURCE_ASSETS);
  maker::addRouteIndex(server);
  maker::addTimeRoutes(server);
  maker::addLivesTimeRoutes(server);
  maker::addWebPageRoutes(server);
  maker::addTestRoutes(server);
  maker::addFaultRoutes(server);
  maker::addCheckInRoutes(server);
  maker::addAdRoutes(server);
  maker::addPromotionRoutes(server, options.tls ? "https" : "http");

  const int wanted = options.port;
  const int port = wanted == 0 ? server.bind_to_any_port(kHost) : (server.bind_to_port(kHost, wanted) ? wanted : -1);
  if (port <= 0) {
    std::fprintf(stderr, "mirelo4-maker-server: cannot listen on %s:%d; is another server using the port?\n", kHost,
                 wanted);
    return 1;
  }
  std::printf("listening on %s:%d\n", kHost, port);
  std::fflush(stdout);

  std::thread stopper([&server, stopSignals] {
    int received = 0;
    sigwait(&stopSignals, &received);
    server.stop();
  });
  const bool served = server.listen_after_bind();
  // listen_after_bind returns early only on a failure; wake the stopper so it can be joined.
  if (!served) pthread_kill(stopper.native_handle(), SIGTERM);
  stopper.join();
  return served ? 0 : 1;
}
