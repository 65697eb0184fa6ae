#include "tests/kit/Xvfb.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace kit {

namespace {
constexpr int kStartMilliseconds = 10000;
}  // namespace

Xvfb::Xvfb() {
  int number[2];
  if (pipe(number) != 0) {
    ADD_FAILURE() << "cannot make a pipe for Xvfb's display number";
    return;
  }
  pid_t pid = fork();
  if (pid == 0) {
    close(number[0]);
    std::string fd = std::to_string(number[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1400x24", "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  close(number[1]);
  std::string read;
  pollfd reading{number[0], POLLIN, 0};
  while (pid > 0 && read.find('\n') == std::string::npos && poll(&reading, 1, kStartMilliseconds) > 0) {
    char buffer[16];
    ssize_t got = ::read(number[0], buffer, sizeof buffer);
    if (got <= 0) break;
    read.append(buffer, static_cast<std::size_t>(got));
  }
  close(number[0]);
  if (pid < 0 || read.find('\n') == std::string::npos) {
    if (pid > 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    ADD_FAILURE() << "Xvfb did not start (run scripts/install-deps; it installs xvfb and Mesa)";
    return;
  }
  pid_ = pid;
  display_ = ":" + read.substr(0, read.find('\n'));
}

Xvfb::~Xvfb() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

}  // namespace kit
