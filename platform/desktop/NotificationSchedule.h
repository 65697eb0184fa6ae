#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One reminder as the game asked for it, and when.
struct ScheduledNotification {
  std::string id;
  std::string message;
  int delayMinutes = 0;
  int second = 0;
  bool repeat = false;
  int intervalMinutes = 0;
  // Seconds since 1970 when it was scheduled; it is due delayMinutes later.
  std::int64_t scheduledAt = 0;
};

// The reminders the desktop was asked to schedule, kept in a JSON file of the data folder as a phone's
// scheduler keeps them across restarts: one entry per id, a new one replacing the old. The file is
// rewritten whole (through a temporary file, so a kill never leaves half of it) after every change.
class NotificationSchedule {
 public:
  // Reads the file; a missing one is an empty schedule, and so is one that cannot be read (one log line;
  // the next change writes over it). Entries with a member missing or of the wrong type are skipped.
  explicit NotificationSchedule(std::string path);

  void schedule(ScheduledNotification notification);
  void cancel(const std::string& id);
  void cancelAll();
  bool contains(const std::string& id) const;
  const std::vector<ScheduledNotification>& entries() const { return entries_; }

  // The schedule as the file holds it: a JSON array of objects, oldest first.
  std::string toJson() const;

 private:
  void load();
  void save() const;

  std::string path_;
  std::vector<ScheduledNotification> entries_;
};
