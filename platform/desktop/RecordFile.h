#pragma once

#include <string>

// A file of the data folder that the device side keeps a record in, one line per event, each appended and
// flushed at once so the record survives the app being killed. Its folder is made on the first write; a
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
