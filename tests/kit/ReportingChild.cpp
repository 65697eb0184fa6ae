/*
 * Forks without exec, so `work` runs on a copy of the test's memory and its results come back only
 * through the pipe.
 */
#include "tests/kit/ReportingChild.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kit {

ReportingChild::ReportingChild(const std::function<void(int reportFd)>& work) {
  int fds[2];
  if (pipe(fds) != 0) {
    ADD_FAILURE() << "kill test: no pipe for the child's reports";
    return;
  }
  pid_ = fork();
  if (pid_ == 0) {
    close(fds[0]);
    work(fds[1]);
    // _exit skips the exit handlers and buffered output copied from the test process.
    _exit(0);
  }
  // Otherwise the test's own write end would keep read() from seeing the child's end.
  close(fds[1]);
  reportFd_ = fds[0];
  if (pid_ < 0) ADD_FAILURE() << "kill test: fork failed";
}

ReportingChild::~ReportingChild() {
  kill();
  if (reportFd_ >= 0) close(reportFd_);
}

bool ReportingChild::read(void* report, std::size_t size) {
  return reportFd_ >= 0 && ::read(reportFd_, report, size) == static_cast<ssize_t>(size);
}

bool ReportingChild::kill() {
  if (pid_ <= 0) return false;
  ::kill(pid_, SIGKILL);
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
  // A child that had already exited keeps its own status, so the late signal does not count.
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

void ReportingChild::report(int reportFd, char what) {
  if (write(reportFd, &what, 1) != 1) _exit(3);
}

}  // namespace kit
