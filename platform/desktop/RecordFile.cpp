/*
 * Appends one-line records to a text file, opening it anew for each, and formats the UTC time for
 * them.
 */
#include "platform/desktop/RecordFile.h"

#include <ctime>
#include <filesystem>
#include <fstream>

#include "engine/base/CivilTime.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"

void RecordFile::append(const std::string& line) {
  std::string oneLine;
  for (char c : line) oneLine += c == '\n' ? std::string("\\n") : std::string(1, c);
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
  std::ofstream out(path_, std::ios::app | std::ios::binary);
  out << oneLine << '\n';
  out.flush();
  // The flag is never reset, so one object logs at most one failure, though later appends still
  // try to write.
  if (!out.good() && !failureLogged_) {
    engine::log("desktop: cannot write the record %s; check its folder is writable", path_.c_str());
    failureLogged_ = true;
  }
}

std::string utcTimestamp() {
  const std::tm utc = engine::civilTime(engine::Clock::now());
  // The text takes 20 characters and its terminator, well within 32.
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}
