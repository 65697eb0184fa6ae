/*
 * Diverts the engine's log into a vector by swapping the global sink.
 */
#include "tests/kit/CapturedLog.h"

#include "engine/base/Log.h"

namespace kit {

CapturedLog::CapturedLog() {
  // The sink holds `this`, so the destructor must replace it before `lines_` goes.
  engine::setLogSink([this](const std::string& line) { lines_.push_back(line); });
}

CapturedLog::~CapturedLog() { engine::setLogSink({}); }

bool CapturedLog::contains(const std::string& part) const {
  for (const std::string& line : lines_) {
    if (line.find(part) != std::string::npos) return true;
  }
  return false;
}

}  // namespace kit
