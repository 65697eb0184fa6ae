/*
 * Checks that the notification schedule lives in its file and not just in memory. Tests change one
 * schedule object and then build another on the same path, which reads the file afresh. The log
 * sink is redirected into a list, so a test can also tell how many complaints reading the file
 * caused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "platform/desktop/NotificationSchedule.h"
#include "tests/kit/TempFolder.h"

namespace {

// Keeps the order of the entries, so comparisons on the result check the order as well as the ids.
std::vector<std::string> ids(const NotificationSchedule& schedule) {
  std::vector<std::string> found;
  for (const auto& entry : schedule.entries()) found.push_back(entry.id);
  return found;
}

class NotificationScheduleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::setLogSink([this](const std::string& line) { logLines.push_back(line); });
  }
  void TearDown() override { engine::setLogSink({}); }

  std::string path() const { return folder.file("notifications.json"); }

  kit::TempFolder folder;
  std::vector<std::string> logLines;
};

}  // namespace

TEST_F(NotificationScheduleTest, ANewProcessReadsBackEveryEntryAsItWasScheduled) {
  {
    NotificationSchedule schedule(path());
    // Non-ASCII text, a line break and quotes have to survive being escaped into JSON and read
    // back.
    schedule.schedule({"DAY_3", "お腹が空いた…\n\"戻ってきて\"", 4320, 0, false, 0, 1700000000});
    schedule.schedule({"DAILY_2000", "daily", 1350, 0, true, 1440, 1700000060});
  }
  // The first schedule has already gone out of scope, so all that is checked from here on comes
  // from the file.
  NotificationSchedule reread(path());
  ASSERT_EQ(reread.entries().size(), 2u);
  const ScheduledNotification& first = reread.entries()[0];
  EXPECT_EQ(first.id, "DAY_3");
  EXPECT_EQ(first.message, "お腹が空いた…\n\"戻ってきて\"");
  EXPECT_EQ(first.delayMinutes, 4320);
  EXPECT_FALSE(first.repeat);
  EXPECT_EQ(first.scheduledAt, 1700000000);
  const ScheduledNotification& second = reread.entries()[1];
  EXPECT_EQ(second.id, "DAILY_2000");
  EXPECT_EQ(second.delayMinutes, 1350);
  EXPECT_TRUE(second.repeat);
  EXPECT_EQ(second.intervalMinutes, 1440);
  EXPECT_EQ(second.scheduledAt, 1700000060);
  EXPECT_TRUE(logLines.empty());
}

TEST_F(NotificationScheduleTest, SchedulingAnIdAgainReplacesItsEntry) {
  NotificationSchedule schedule(path());
  schedule.schedule({"DAY_3", "first", 4320, 0, false, 0, 1});
  schedule.schedule({"DAY_5", "five", 7200, 0, false, 0, 1});
  schedule.schedule({"DAY_3", "again", 4320, 0, false, 0, 2});
  // Replacing drops the old entry and appends the new one, so DAY_3 moves behind DAY_5. The
  // temporary object reads the file while the first schedule is still alive, which shows that a
  // change is saved at once.
  EXPECT_EQ(ids(NotificationSchedule(path())), (std::vector<std::string>{"DAY_5", "DAY_3"}));
  EXPECT_EQ(NotificationSchedule(path()).entries()[1].message, "again");
}

TEST_F(NotificationScheduleTest, CancellingOneOrAllIsKeptToo) {
  NotificationSchedule schedule(path());
  for (const char* id : {"DAY_3", "DAY_5", "DAILY_2000"}) schedule.schedule({id, "", 1, 0, false, 0, 1});
  schedule.cancel("DAY_5");
  // Cancelling an unknown id leaves the other entries as they are.
  schedule.cancel("NOT_THERE");
  EXPECT_EQ(ids(NotificationSchedule(path())), (std::vector<std::string>{"DAY_3", "DAILY_2000"}));
  EXPECT_FALSE(schedule.contains("DAY_5"));
  EXPECT_TRUE(schedule.contains("DAY_3"));
  schedule.cancelAll();
  EXPECT_TRUE(NotificationSchedule(path()).entries().empty());
}

TEST_F(NotificationScheduleTest, AnUnreadableFileStartsEmptyAndIsWrittenOverByTheNextChange) {
  const struct {
    const char* name;
    const char* text;
  } cases[] = {
      {"not JSON", "{{{"},
      {"not an array", "{\"id\": \"DAY_3\"}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    kit::writeFile(path(), c.text);
    logLines.clear();
    // The first text fails to parse; the second is valid JSON but an object where an array is
    // expected. Both give an empty schedule and a single log line.
    NotificationSchedule schedule(path());
    EXPECT_TRUE(schedule.entries().empty());
    EXPECT_EQ(logLines.size(), 1u);
    schedule.schedule({"DAY_3", "", 1, 0, false, 0, 1});
    EXPECT_EQ(ids(NotificationSchedule(path())), std::vector<std::string>{"DAY_3"});
  }
}

TEST_F(NotificationScheduleTest, AnEntryWithAMemberMissingOrMistypedIsSkipped) {
  // DAY_3 has its delay as a string, DAILY_2000 lacks repeat, and the last element is no object at
  // all. Each is skipped with its own log line, three in total, and the sound DAY_5 between them
  // is kept.
  kit::writeFile(path(),
                 R"([{"id": "DAY_3", "message": "m", "delayMinutes": "4320", "second": 0, "repeat": false,
                      "intervalMinutes": 0, "scheduledAt": 1},
                     {"id": "DAY_5", "message": "m", "delayMinutes": 7200, "second": 0, "repeat": false,
                      "intervalMinutes": 0, "scheduledAt": 1},
                     {"id": "DAILY_2000", "message": "m", "delayMinutes": 1, "second": 0, "intervalMinutes": 0,
                      "scheduledAt": 1},
                     "DAY_7"])");
  NotificationSchedule schedule(path());
  EXPECT_EQ(ids(schedule), std::vector<std::string>{"DAY_5"});
  EXPECT_EQ(logLines.size(), 3u);
}
