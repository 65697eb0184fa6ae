#pragma once

#include <sys/types.h>

#include <string>

namespace kit {

// A virtual X display of its own (Xvfb, drawing with Mesa on the CPU) for the length of the object: Xvfb
// picks a free display number itself (-displayfd), so tests running at once never share one. The screen is
// 24-bit, large enough for the tall phone shape at one pixel a point.
class Xvfb {
 public:
  // Fails the test with Xvfb's words when it cannot start (scripts/install-deps installs it).
  Xvfb();
  // Stops the server it started.
  ~Xvfb();
  Xvfb(const Xvfb&) = delete;
  Xvfb& operator=(const Xvfb&) = delete;

  bool isRunning() const { return pid_ > 0; }
  // ":N", for DISPLAY.
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

}  // namespace kit
