/*
 * Tests how the notification manager combines the switch stored under KEY_NOTIF with the
 * permission and the answers of the device. A fake device is installed as the shared
 * CommonFunction and lists the calls it gets, so tests can compare both which calls arrived and in
 * what order. Store, device and manager are process-wide instances: the fixture sets up the first
 * two before a test first asks for the manager, and takes all three down afterwards. Tests that
 * change the stored switch in rounds also destroy the manager, so that the next one starts from
 * the store.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bridge/CommonFunction.h"
#include "engine/platform/KeyValueStore.h"
#include "services/NotificationManager.h"
#include "tests/kit/TempFolder.h"

using engine::KeyValueStore;

namespace {

// A device side that records the notification calls and answers as the test chooses.
class FakeDevice : public CommonFunction {
 public:
  bool checkNotificationsPermission() override {
    note("check");
    return permission;
  }
  bool registerNotifications() override {
    note("register");
    return registers;
  }
  // Notes what the store holds at that moment, to show the switch was stored first.
  void unregisterNotifications() override {
    // The fallback is true, so "off" can come only from a stored false and not from a missing key.
    note(std::string("unregister, stored ") +
         (engine::KeyValueStore::getInstance()->getBoolForKey("KEY_NOTIF", true) ? "on" : "off"));
  }
  void scheduleNotification(const std::string& message, const std::string& id, int delayMinutes, int second,
                            bool repeat, int intervalMinutes) override {
    // Joins the arguments with spaces into one line, such as "schedule daily DAILY_2000 60 0
    // repeat 1440", so that a single string comparison covers them all.
    note("schedule " + message + " " + id + " " + std::to_string(delayMinutes) + " " + std::to_string(second) + " " +
         (repeat ? "repeat " : "once ") + std::to_string(intervalMinutes));
  }
  bool isNotificationScheduled(const std::string& id) override {
    note("scheduled? " + id);
    return true;
  }
  // Answers without a note, so asking for the list leaves the recorded calls as they were.
  std::string getScheduledNotifications() override { return "DAY_3,DAY_5"; }
  void cancelNotification(const std::string& id) override { note("cancel " + id); }
  void cancelAllNotifications() override { note("cancel all"); }

  void note(const std::string& call) { calls.push_back(call); }

  // The answers the device gives; tests change them through the fixture's pointer before calling
  // the manager.
  bool permission = true;
  bool registers = true;
  std::vector<std::string> calls;
};

class NotificationManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The store has to be open before the switch is read, which the fake also does when it is told
    // to unregister.
    KeyValueStore::openShared(folder.file("store.sqlite"));
    auto fake = std::make_unique<FakeDevice>();
    // Taken before the move, because ownership then passes to CommonFunction. Use the pointer only
    // until TearDown clears that instance.
    device = fake.get();
    CommonFunction::setInstance(std::move(fake));
  }
  void TearDown() override {
    // The manager goes first, while the device and the store are still in place.
    NotificationManager::destroyInstance();
    CommonFunction::setInstance(nullptr);
    KeyValueStore::closeShared();
  }

  static NotificationManager* manager() { return NotificationManager::getInstance(); }
  static KeyValueStore* store() { return KeyValueStore::getInstance(); }
  // The switch as a fresh process would read it.
  static bool storedSwitch() { return store()->contains("KEY_NOTIF") && store()->getBoolForKey("KEY_NOTIF", false); }

  kit::TempFolder folder;
  FakeDevice* device = nullptr;
};

using Calls = std::vector<std::string>;

TEST_F(NotificationManagerTest, SwitchIsOnUntilStoredOffAndSchedulingThenReachesTheDevice) {
  // 4320 minutes are three days (3 * 24 * 60) and 1440 are one; the manager has to pass the
  // numbers on unchanged.
  manager()->scheduleNotification("come back", "DAY_3", 4320, 0, false, 0);
  manager()->scheduleNotification("daily", "DAILY_2000", 60, 0, true, 1440);
  EXPECT_EQ(device->calls,
            (Calls{"schedule come back DAY_3 4320 0 once 0", "schedule daily DAILY_2000 60 0 repeat 1440"}));
  EXPECT_EQ(manager()->getScheduledNotifications(), "DAY_3,DAY_5");
  EXPECT_FALSE(store()->contains("KEY_NOTIF")) << "reading the default stores nothing";
}

TEST_F(NotificationManagerTest, SwitchStoredOffDropsSchedulingButCancellingStillReachesTheDevice) {
  // Stored before this test first asks for the manager, which therefore starts out with the switch
  // off.
  store()->setBoolForKey("KEY_NOTIF", false);
  manager()->scheduleNotification("come back", "DAY_3", 4320, 0, false, 0);
  manager()->cancelNotification("DAY_3");
  manager()->cancelAllNotifications();
  EXPECT_TRUE(manager()->isNotificationScheduled("DAY_5"));
  EXPECT_EQ(device->calls, (Calls{"cancel DAY_3", "cancel all", "scheduled? DAY_5"}));
  // With the switch off the manager answers with a text of its own instead of the device's
  // "DAY_3,DAY_5".
  EXPECT_EQ(manager()->getScheduledNotifications(), "NotificationManager: Notifications is OFF or no permission.");
}

TEST_F(NotificationManagerTest, MissingPermissionTurnsAnOnSwitchOffAndStoresIt) {
  device->permission = false;
  // This is more than a read: with the switch on and the permission missing, asking also writes
  // false to the store.
  EXPECT_FALSE(manager()->getNotifications());
  EXPECT_FALSE(manager()->hasPermission());
  EXPECT_TRUE(store()->contains("KEY_NOTIF"));
  EXPECT_FALSE(storedSwitch());

  device->permission = true;
  EXPECT_FALSE(manager()->getNotification()) << "permission alone does not turn the switch back on";
  EXPECT_TRUE(manager()->hasPermission());
}

TEST_F(NotificationManagerTest, PermissionKeepsTheSwitchAsItWas) {
  for (bool stored : {true, false}) {
    store()->setBoolForKey("KEY_NOTIF", stored);
    // Makes the next manager() call create a manager that meets the value just stored; in the
    // first round there is none to destroy yet.
    NotificationManager::destroyInstance();
    EXPECT_EQ(manager()->getNotifications(), stored);
    EXPECT_EQ(storedSwitch(), stored);
  }
}

TEST_F(NotificationManagerTest, TurningOnTakesTheDevicesRegistrationAnswer) {
  for (bool registers : {true, false}) {
    // Starting from the opposite value rules out a leftover as the result: when the device will
    // answer true, the store begins with false.
    store()->setBoolForKey("KEY_NOTIF", !registers);
    NotificationManager::destroyInstance();
    device->registers = registers;
    device->calls.clear();
    EXPECT_EQ(manager()->setNotifications(true), registers);
    EXPECT_EQ(storedSwitch(), registers);
    // Registration is the only device call, so turning on makes no separate permission check.
    EXPECT_EQ(device->calls, Calls{"register"});
  }
}

TEST_F(NotificationManagerTest, TurningOffStoresFirstThenUnregistersAndCancelsAll) {
  EXPECT_FALSE(manager()->setNotification(false));
  EXPECT_FALSE(storedSwitch());
  EXPECT_TRUE(store()->contains("KEY_NOTIF"));
  EXPECT_EQ(device->calls, (Calls{"unregister, stored off", "cancel all"}));
  manager()->scheduleNotification("come back", "DAY_3", 4320, 0, false, 0);
  // Still the two calls from turning off; the scheduling request was dropped.
  EXPECT_EQ(device->calls.size(), 2u);
}

}  // namespace
