#pragma once

#include <string>

// A file the desktop keeps a record in (the device side's in the data folder, a --record script), one line per
// event, each appended and flushed at once so the record survives the app being killed. Its folder is made on the first write; a
// write that fails is logged once, and the app carries on.
class RecordFile {
 public:
  explicit RecordFile(std::string path) : path_(std::move(path)) {}

  // A line break inside `line` is written as "\n", so each record stays one line.
  void append(const std::string& line);
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  bool failureLogged_ = false;
};

// The engine clock's now as "2023-11-14T22:13:20Z", for records.
std::string utcTimestamp();
