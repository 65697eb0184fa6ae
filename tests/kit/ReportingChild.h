#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>

namespace kit {

// A forked child for kill tests. The child runs `work` with the write end of a pipe, reports on it as it
// goes and never returns by choice; the test reads the reports and ends the child with SIGKILL at the
// moment it chooses, as a crash would. Reports already written stay readable after the kill.
class ReportingChild {
 public:
  explicit ReportingChild(const std::function<void(int reportFd)>& work);
  // Kills and reaps a child still running.
  ~ReportingChild();
  ReportingChild(const ReportingChild&) = delete;
  ReportingChild& operator=(const ReportingChild&) = delete;

  // The read end of the pipe, for poll().
  int reportFd() const { return reportFd_; }
  // One report of `size` bytes; false when the pipe closed first (the child ended).
  bool read(void* report, std::size_t size);
  template <class Report>
  bool read(Report& report) {
    return read(&report, sizeof report);
  }
  // SIGKILL, then waits for the child; true when the kill ended it, false when it had ended by itself.
  bool kill();

  // For the child: writes one report; a child whose test has gone away ends at once.
  static void report(int reportFd, char what);

 private:
  pid_t pid_ = -1;
  int reportFd_ = -1;
};

}  // namespace kit
