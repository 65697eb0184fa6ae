#pragma once

#include <string>

// Keeps the player's notification switch ("KEY_NOTIF" in the store, written directly, true until
// stored otherwise) and turns reminder requests into calls on the device bridge.
class NotificationManager {
 public:
  static constexpr const char* kSwitchKey = "KEY_NOTIF";
  static constexpr const char* kOffText = "NotificationManager: Notifications is OFF or no permission.";

  // Created on first use over engine::KeyValueStore::getInstance().
  static NotificationManager* getInstance();
  static void destroyInstance();

  NotificationManager(const NotificationManager&) = delete;
  NotificationManager& operator=(const NotificationManager&) = delete;

  void grantPermission();

  // Asks the device for permission; a switch that is on without permission is turned off and stored.
  // Returns the switch.
  bool getNotifications();
  bool getNotification() { return getNotifications(); }
  // The device's answer at the last getNotifications(); false before it.
  bool hasPermission() const { return permission_; }

  // On: the switch becomes the device's registration answer. Off: the switch is stored off, then the
  // device unregisters and cancels every scheduled notification. Returns the switch.
  bool setNotifications(bool on);
  bool setNotification(bool on) { return setNotifications(on); }

  // Reaches the device only while the switch is on.
  void scheduleNotification(const std::string& message, const std::string& id, int delayMinutes, int second,
                            bool repeat, int intervalMinutes);
  // These reach the device whatever the switch.
  void cancelNotification(const std::string& id);
  void cancelAllNotifications();
  bool isNotificationScheduled(const std::string& id);

  // The device's list while the switch is on, else kOffText.
  std::string getScheduledNotifications();

 private:
  NotificationManager();
  void storeSwitch(bool on);

  bool permission_ = false;
  bool switchOn_;
};
