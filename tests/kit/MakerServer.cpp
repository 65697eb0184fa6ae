/*
 * Runs the maker server as a child process and controls it over HTTP. The constructor starts the
 * program with its stdout on a pipe and waits for the line that names its port; the base URL is
 * built from that. Commands then go as GET requests that block until answered, and stop() kills
 * and reaps the child. Failures to start or to answer are thrown as exceptions.
 */
#include "tests/kit/MakerServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "engine/net/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "tests/kit/HttpPump.h"
#include "tests/kit/ProgramCommand.h"
#include "tests/kit/TempFolder.h"

namespace kit {

namespace {
constexpr auto kStartTimeout = std::chrono::seconds(10);
// Has to match the server's first line to the letter, since the port is read from right behind it.
const std::string kListeningPrefix = "listening on 127.0.0.1:";

// The child's first stdout line, or what was read before it closed or the time ran out.
std::string firstLine(int fd) {
  std::string line;
  // One deadline covers the whole line, so output arriving in small pieces cannot stretch the
  // wait.
  const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
  while (line.find('\n') == std::string::npos) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd ready{fd, POLLIN, 0};
    if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) break;
    char buffer[256];
    const ssize_t got = read(fd, buffer, sizeof buffer);
    // 0 means the pipe was closed, as when the child exits early; what came before is still
    // returned for the error message.
    if (got <= 0) break;
    line.append(buffer, static_cast<size_t>(got));
  }
  return line.substr(0, line.find('\n'));
}
}  // namespace

std::string MakerServer::programPath() { return binaryDir() + "/mirelo4-maker-server"; }

MakerServer::MakerServer(Scheme scheme, int port) {
  const std::string program = programPath();
  if (access(program.c_str(), X_OK) != 0) {
    throw std::runtime_error(program +
                             " not found; build it with: cmake --build <build folder> --target mirelo4-maker-server");
  }
  int fds[2];
  // exec closes both pipe ends in the child through O_CLOEXEC, but the copy dup2 puts on stdout
  // does not inherit the flag and stays open.
  if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe for the maker-server's output");

  std::vector<std::string> command = programCommand(program);
  command.insert(command.end(), {"--port", std::to_string(port)});
  // Local to the constructor, so the certificate is read into certificatePem_ before it ends.
  TempFolder certificateFolder;
  const std::string certificateFile = certificateFolder.file("certificate.pem");
  if (scheme == Scheme::Https) command.insert(command.end(), {"--tls", "--certificate", certificateFile});
  // Points into the strings of `command`, which must not change from here on. Built before the
  // fork because allocating memory is not allowed in the child.
  std::vector<char*> argv;
  for (std::string& word : command) argv.push_back(word.data());
  argv.push_back(nullptr);
  const pid_t parent = getpid();
  pid_ = fork();
  if (pid_ == 0) {
    // Only async-signal-safe calls between fork and exec. The server dies with
    // the test, even when the test crashes before its destructors run.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // If the test died before prctl took effect, no death signal would come; a changed parent pid
    // reveals that, and the child leaves.
    if (getppid() != parent || dup2(fds[1], STDOUT_FILENO) < 0) _exit(127);
    execv(argv[0], argv.data());
    // Reached only if execv fails. _exit skips the exit handlers and stream buffers copied from
    // the test.
    _exit(127);
  }
  // While the parent held this end open, the death of the child would not close the pipe, and
  // firstLine() would wait out its full time.
  close(fds[1]);
  if (pid_ < 0) {
    close(fds[0]);
    throw std::runtime_error("cannot start " + program);
  }

  const std::string line = firstLine(fds[0]);
  close(fds[0]);
  if (line.rfind(kListeningPrefix, 0) != 0) {
    // The destructor does not run when a constructor throws, so the child is stopped here.
    stop();
    throw std::runtime_error("mirelo4-maker-server did not report \"" + kListeningPrefix +
                             "PORT\" within 10 s (it said \"" + line + "\"); run " + program + " --port " +
                             std::to_string(port) + " by hand to see why");
  }
  port_ = std::atoi(line.c_str() + kListeningPrefix.size());
  if (scheme == Scheme::Https) certificatePem_ = engine::FileUtils::readFile(certificateFile).value_or("");
  baseUrl_ = std::string(scheme == Scheme::Https ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_);
}

MakerServer::~MakerServer() { stop(); }

void MakerServer::tell(const std::string& pathAndQuery) const {
  engine::HttpClient client;
  engine::HttpRequestScope scope;
  bool answered = false;
  std::string error;
  engine::HttpRequest request(engine::HttpRequest::Type::Get, url(pathAndQuery));
  // Capturing locals by reference works because the polling below runs the callback while this
  // call is still on the stack.
  request.setCallback([&answered, &error](engine::HttpClient*, const engine::HttpResponse& response) {
    answered = true;
    if (!response.succeeded()) error = response.errorText();
  });
  client.send(request, scope);
  if (!pollUntil(client, [&answered] { return answered; })) {
    throw std::runtime_error("mirelo4-maker-server did not answer " + pathAndQuery);
  }
  if (!error.empty()) throw std::runtime_error("mirelo4-maker-server refused " + pathAndQuery + ": " + error);
}

// Both values go into the query unescaped: "/rank" and "500" give /test/fail?path=/rank&kind=500.
void MakerServer::setFault(const std::string& path, const std::string& kind) const {
  tell("/test/fail?path=" + path + "&kind=" + kind);
}

void MakerServer::stop() {
  // Also keeps kill() from getting 0 or -1, which would signal the test's own process group or
  // every process it may signal.
  if (pid_ <= 0) return;
  // The server keeps nothing worth a clean exit, and a slow reply in progress would hold one up.
  kill(pid_, SIGKILL);
  int status = 0;
  // Reaps the child so that no zombie remains; resetting pid_ afterwards makes a second stop() do
  // nothing.
  waitpid(pid_, &status, 0);
  pid_ = -1;
}

}  // namespace kit
