#pragma once

#include <string>

#include "idle/RerevariItem.h"
#include "idle/RerevariRes.h"
#include "services/GroupedDigits.h"

// The model of a tap-and-produce idle game: a score that grows every second from ten producer items, the
// tap level and a base rate, grows on every tap, earns a reduced share while the app is closed ("sleep")
// and can be boosted for a while ("fever"). Balance from the balance file, progress in the stored
// settings. Nothing drives it but its owner: process(dt) every frame, tap() per tap, purchases on demand.
class Rerevari {
 public:
  static constexpr int kItemCount = RerevariRes::kItemCount;
  static constexpr int kTapLevelCount = RerevariRes::kTapLevelCount;
  static constexpr float kSaveIntervalSeconds = 5.0f;
  static constexpr int kTapsPerSave = 10;

  // Loads the balance file and the stored progress.
  void init();
  // The score, maximum, tap count, tap score and tap levels as stored.
  void load();
  void save();
  // Remembers now as the moment of the last save, with the fever left and the total time.
  void saveLocalTime();
  // Restores the fever and total time kept by saveLocalTime() and returns the seconds of production the
  // absence since then has earned; the caller credits them.
  long long loadLocalTime();

  // score += delta, the maximum grows with gains; stored when asked. Held at the 64-bit ends.
  void addScore(long long delta, bool store);

  void process(float dt);
  void processAddScore(float dt);
  void tap();

  // 1 to 6.
  int getTapLevel() const;
  bool canUpgradeTap(int level) const;
  void upgradeTap(int level);

  long long getItemProduceRate(int i) const;
  long long getTotalProduceRate() const;
  long long getBuyItemCost(int i) const;
  bool canBuyItem(int i) const;
  // Pays the price and adds a level, without checking that the score covers it.
  void buyItem(int i);
  bool canUpgradeItem(int i, int u) const;
  void upgradeItem(int i, int u);

  void enableFever();

  // Decimal digits with symbol between groups of three: 1234567 and "," give "1,234,567".
  static std::string getNumStringWithSymbol(long long value, const std::string& symbol) {
    return groupedDigits(value, symbol);
  }
  std::string getScoreDisplay() const { return getNumStringWithSymbol(score, ","); }
  static std::string getProduceRateDisplay(long long v) { return getNumStringWithSymbol(v, ","); }
  std::string getTotalProduceRateDisplay() const;
  std::string getTapScoreDisplay(int level) const;
  // "H:MM:SS".
  static std::string getTimeString(long long seconds);

  const RerevariRes& getRes() const { return res; }
  const RerevariItem& getItem(int i) const { return items[i]; }
  long long getScore() const { return score; }
  long long getMaxScore() const { return maxScore; }
  long long getTapCount() const { return tapCount; }
  long long getTapScore() const { return tapScore; }
  long long getTotalTime() const { return totalTime; }
  float getFeverTime() const { return feverTime; }

 private:
  static bool isItem(int i) { return i >= 0 && i < kItemCount; }
  static bool isUpgrade(int u) { return u >= 0 && u < RerevariItemInfo::kUpgradeCount; }

  RerevariItem items[kItemCount];
  double scoreFraction = 0.0;
  bool tapUpgrades[kTapLevelCount] = {true};
  float saveCountdown = kSaveIntervalSeconds;
  long long localTime = 0;
  float timeFraction = 0.0f;
  RerevariRes res;
  long long tapCount = 0;
  long long tapScore = 0;
  long long score = 0;
  long long maxScore = 0;
  long long totalTime = 0;
  float feverTime = 0.0f;
};
