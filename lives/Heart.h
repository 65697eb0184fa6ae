#pragma once

#include <memory>
#include <string>

#include "lives/HeartManager.h"

// A lives counter: up to maxHeart hearts, spent by the player, one back for every secondPerHeart seconds
// of real time, also while the app is closed. The time server's endpoint comes from the settings
// "lives_server_url", "lives_server_path", "lives_server_user" and "lives_server_password".
class Heart {
 public:
  static constexpr int kDefaultMaxHeart = 5;
  static constexpr int kDefaultSecondPerHeart = 1800;
  static constexpr const char* kHeartCountKey = "HEART_COUNT";

  Heart();

  // Sets both, restores the count with the hearts earned while away, and stores it.
  void init(int maxHeart, int secondPerHeart);

  void setMaxHeart(int value) { maxHeart = value; }
  void setSecondPerHeart(int value) { secondPerHeart = value; }
  int getMaxHeart() const { return maxHeart; }
  int getSecondPerHeart() const { return secondPerHeart; }
  int getHeartCount() const { return heartCount; }

  void setServerInform(const std::string& url, const std::string& path, const std::string& credentials) {
    manager->setServerInform(url, path, credentials);
  }
  // True also asks the server at once.
  void setCanGetServerTime(bool allowed) { manager->setCanGetServerTime(allowed); }
  void updateServerTime() { manager->updateServerTime(); }

  void loadData();
  void saveData();
  // Called regularly by the owner: adds one due heart at most, so several come one call each.
  void tick();
  // Adds hearts; with advanceTimer the interval start moves by count intervals unless that fills up.
  void addHeart(int count, bool advanceTimer);
  // Spends hearts; false, changing nothing, for a count of 0 or below or more than held.
  bool removeHeart(int count);
  int getTimerCountToNextHeart() { return manager->getNextHeartTime(secondPerHeart); }

  HeartManager& getManager() { return *manager; }

 private:
  std::unique_ptr<HeartManager> manager;
  int maxHeart = kDefaultMaxHeart;
  int secondPerHeart = kDefaultSecondPerHeart;
  int heartCount = 0;
};
