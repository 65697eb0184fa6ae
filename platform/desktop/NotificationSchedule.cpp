/*
 * Holds the reminders in memory and mirrors them to a JSON file. The constructor loads the file
 * once; after that the vector is what counts, and a change to it ends in save(), which writes out
 * toJson(). readEntry and toJson must agree on member names and types, or entries written by one
 * run are skipped by the next.
 */
#include "platform/desktop/NotificationSchedule.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "services/JsonMembers.h"

namespace {

// Reads every member before touching `entry`, so on false the entry is unchanged. A member added
// here as required makes files written without it lose their entries on load.
bool readEntry(const rapidjson::Value& value, ScheduledNotification& entry) {
  if (!value.IsObject()) return false;
  const std::optional<bool> repeat = boolMember(value, "repeat");
  const std::optional<int64_t> scheduledAt = int64Member(value, "scheduledAt");
  std::optional<std::string> id = stringMember(value, "id");
  std::optional<std::string> message = stringMember(value, "message");
  const std::optional<int> delayMinutes = intMember(value, "delayMinutes");
  const std::optional<int> second = intMember(value, "second");
  const std::optional<int> intervalMinutes = intMember(value, "intervalMinutes");
  if (!repeat || !scheduledAt || !id || !message || !delayMinutes || !second || !intervalMinutes) return false;
  entry.repeat = *repeat;
  entry.scheduledAt = *scheduledAt;
  entry.id = std::move(*id);
  entry.message = std::move(*message);
  entry.delayMinutes = *delayMinutes;
  entry.second = *second;
  entry.intervalMinutes = *intervalMinutes;
  return true;
}

}  // namespace

NotificationSchedule::NotificationSchedule(std::string path) : path_(std::move(path)) { load(); }

void NotificationSchedule::load() {
  std::optional<std::string> text = engine::FileUtils::readFile(path_);
  // No file is the normal first run, so nothing is logged.
  if (!text) return;
  rapidjson::Document document;
  // parseJson has to run first: IsArray looks at the document it fills.
  if (engine::parseJson(*text, document).IsError() || !document.IsArray()) {
    engine::log("desktop: the notification schedule %s is not a JSON array; starting with none", path_.c_str());
    return;
  }
  // A bad entry costs only itself; the others keep their order. Entries sharing an id are all kept
  // here, and a later cancel of that id removes them together.
  for (const rapidjson::Value& value : document.GetArray()) {
    ScheduledNotification entry;
    if (readEntry(value, entry)) {
      entries_.push_back(std::move(entry));
    } else {
      engine::log("desktop: skipping a notification of %s with a missing or mistyped member", path_.c_str());
    }
  }
}

void NotificationSchedule::schedule(ScheduledNotification notification) {
  // Dropping the old entry first keeps ids unique and moves a rescheduled reminder to the end.
  // With a, b held, scheduling a again gives b, a. The file is then written twice, once without
  // the old entry and once with the new.
  cancel(notification.id);
  entries_.push_back(std::move(notification));
  save();
}

void NotificationSchedule::cancel(const std::string& id) {
  auto kept = std::remove_if(entries_.begin(), entries_.end(), [&id](const auto& entry) { return entry.id == id; });
  // An unknown id changes nothing, so the file is not rewritten.
  if (kept == entries_.end()) return;
  entries_.erase(kept, entries_.end());
  save();
}

void NotificationSchedule::cancelAll() {
  entries_.clear();
  save();
}

bool NotificationSchedule::contains(const std::string& id) const {
  return std::any_of(entries_.begin(), entries_.end(), [&id](const auto& entry) { return entry.id == id; });
}

std::string NotificationSchedule::toJson() const {
  rapidjson::StringBuffer buffer;
  rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
  writer.StartArray();
  for (const ScheduledNotification& entry : entries_) {
    writer.StartObject();
    writer.Key("id");
    // The size is passed along so that the text is written whole even if it holds a zero byte.
    writer.String(entry.id.c_str(), static_cast<rapidjson::SizeType>(entry.id.size()));
    writer.Key("message");
    writer.String(entry.message.c_str(), static_cast<rapidjson::SizeType>(entry.message.size()));
    writer.Key("delayMinutes");
    writer.Int(entry.delayMinutes);
    writer.Key("second");
    writer.Int(entry.second);
    writer.Key("repeat");
    writer.Bool(entry.repeat);
    writer.Key("intervalMinutes");
    writer.Int(entry.intervalMinutes);
    writer.Key("scheduledAt");
    writer.Int64(entry.scheduledAt);
    writer.EndObject();
  }
  writer.EndArray();
  return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

void NotificationSchedule::save() const {
  // An error here is not reported by itself: if the folder is really missing, opening the file
  // below fails and that is logged.
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
  // The temporary file sits beside the real one, so the rename stays within one folder.
  std::string temporary = path_ + ".tmp";
  {
    // The inner block closes the stream, and so flushes it, before the rename below puts the file
    // in place.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << toJson();
    if (!out.good()) {
      engine::log("desktop: cannot write the notification schedule %s; check the data folder", temporary.c_str());
      // Leaves the previous file as it was; the change still holds in memory and goes out with the
      // next save.
      return;
    }
  }
  if (std::rename(temporary.c_str(), path_.c_str()) != 0) {
    engine::log("desktop: cannot replace the notification schedule %s", path_.c_str());
  }
}
