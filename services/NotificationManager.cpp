/*
 * Gates reminders with a stored on/off switch and passes them to the device bridge. The switch is
 * read once at construction, and later changes go through storeSwitch, which keeps memory and
 * store equal. Scheduling and listing consult the switch alone, so a withdrawn permission takes
 * effect here only after getNotifications has run.
 */
#include "services/NotificationManager.h"

#include "bridge/CommonFunction.h"
#include "engine/base/ClearThenDelete.h"
#include "engine/platform/KeyValueStore.h"

namespace {
NotificationManager* instance = nullptr;

CommonFunction* device() { return CommonFunction::getInstance(); }
}  // namespace

NotificationManager* NotificationManager::getInstance() {
  if (!instance) instance = new NotificationManager();
  return instance;
}

void NotificationManager::destroyInstance() { engine::clearThenDelete(instance); }

NotificationManager::NotificationManager()
    : switchOn_(engine::KeyValueStore::getInstance()->getBoolForKey(kSwitchKey, true)) {}

void NotificationManager::storeSwitch(bool on) {
  switchOn_ = on;
  engine::KeyValueStore::getInstance()->setBoolForKey(kSwitchKey, on);
}

void NotificationManager::grantPermission() { device()->grantNotificationsPermission(); }

bool NotificationManager::getNotifications() {
  permission_ = device()->checkNotificationsPermission();
  // This only ever turns the switch off. If permission returns later, it stays off until
  // setNotifications(true) succeeds.
  if (switchOn_ && !permission_) storeSwitch(false);
  return switchOn_;
}

bool NotificationManager::setNotifications(bool on) {
  if (on) {
    // A refused registration leaves the switch off, so the caller must use the returned value and
    // not assume its request held.
    storeSwitch(device()->registerNotifications());
  } else {
    storeSwitch(false);
    device()->unregisterNotifications();
    device()->cancelAllNotifications();
  }
  return switchOn_;
}

void NotificationManager::scheduleNotification(const std::string& message, const std::string& id, int delayMinutes,
                                               int second, bool repeat, int intervalMinutes) {
  // With the switch off the request is dropped, not queued; turning the switch on later does not
  // bring it back.
  if (switchOn_) device()->scheduleNotification(message, id, delayMinutes, second, repeat, intervalMinutes);
}

void NotificationManager::cancelNotification(const std::string& id) { device()->cancelNotification(id); }

void NotificationManager::cancelAllNotifications() { device()->cancelAllNotifications(); }

bool NotificationManager::isNotificationScheduled(const std::string& id) {
  return device()->isNotificationScheduled(id);
}

std::string NotificationManager::getScheduledNotifications() {
  return switchOn_ ? device()->getScheduledNotifications() : kOffText;
}
