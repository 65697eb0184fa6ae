#pragma once

#include <string>
#include <vector>

namespace kit {

// The engine's log lines, kept for the test from construction on instead of going to stderr; on destruction
// the log goes back to stderr.
class CapturedLog {
 public:
  CapturedLog();
  ~CapturedLog();
  CapturedLog(const CapturedLog&) = delete;
  CapturedLog& operator=(const CapturedLog&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  // Whether any line contains `part`.
  bool contains(const std::string& part) const;
  void clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
};

}  // namespace kit
