/*
 * Runs the idle game's economy: frames turn the total rate into score, taps add a fixed gain and
 * purchases take score away, all through addScore(), which saturates. Gains from frames and taps
 * stay in memory until save(), which runs every few seconds, every tenth tap and when a fever
 * starts; purchases store at once. init() leaves the fever and total time to loadLocalTime(),
 * which must run before the first save() overwrites the stored moment.
 */
#include "idle/Rerevari.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/base/Clock.h"
#include "engine/base/Saturating.h"
#include "engine/platform/StoreTransaction.h"
#include "idle/RerevariKeys.h"
#include "services/DataManager.h"

namespace {
std::string decimalText(long long value) { return std::to_string(value); }
}  // namespace

void Rerevari::init() {
  res.init(RerevariRes::kPath);
  for (int i = 0; i < kItemCount; ++i) {
    items[i].init(i);
    items[i].load();
  }
  tapUpgrades[0] = true;
  load();
}

void Rerevari::load() {
  DataManager* data = DataManager::getInstance();
  score = data->loadDecimal(rerevari_keys::kScore);
  maxScore = data->loadDecimal(rerevari_keys::kMaxScore);
  tapCount = data->loadDecimal(rerevari_keys::kTapCount);
  tapScore = data->loadDecimal(rerevari_keys::kTapScore);
  for (int level = 2; level <= kTapLevelCount; ++level) {
    tapUpgrades[level - 1] = data->loadData(rerevari_keys::tapUpgrade(level), false, true);
  }
}

void Rerevari::save() {
  engine::StoreTransaction transaction;
  DataManager* data = DataManager::getInstance();
  data->saveData(rerevari_keys::kTapCount, decimalText(tapCount), true);
  data->saveData(rerevari_keys::kTapScore, decimalText(tapScore), true);
  // A delta of 0 changes nothing and only writes the score and maximum held in memory.
  addScore(0, true);
  saveLocalTime();
}

void Rerevari::saveLocalTime() {
  DataManager* data = DataManager::getInstance();
  data->saveData(rerevari_keys::kLocalTime, std::to_string(engine::Clock::now()), true);
  data->saveData(rerevari_keys::kFeverTime, feverTime, true);
  data->saveData(rerevari_keys::kTotalTime, decimalText(totalTime), true);
}

long long Rerevari::loadLocalTime() {
  DataManager* data = DataManager::getInstance();
  localTime = data->loadDecimal(rerevari_keys::kLocalTime);
  feverTime = data->loadData(rerevari_keys::kFeverTime, 0.0f, true);
  totalTime = data->loadDecimal(rerevari_keys::kTotalTime);
  if (localTime == 0) return 0;

  // A clock set back since the save gives a negative difference, which counts as 0. The inner max
  // keeps the upper bound from falling below the lower, which std::clamp requires.
  const long long away =
      std::clamp(saturatingSubtract64(engine::Clock::now(), localTime), 0LL, std::max(res.maxSleepSecond, 0LL));
  // A divisor of 0 or below from the balance file earns nothing beyond the full-rate part.
  auto reduced = [this](long long seconds) { return res.sleepRatio > 0 ? seconds / res.sleepRatio : 0; };
  if (res.sleepFirstSecond == 0) return reduced(away);
  // The first part of the absence earns in full and the rest is divided: with sleepFirstSecond
  // 3600 and sleepRatio 4, 7200 seconds away give 3600 + 3600 / 4 = 4500.
  if (away > res.sleepFirstSecond) return res.sleepFirstSecond + reduced(away - res.sleepFirstSecond);
  return away;
}

void Rerevari::addScore(long long delta, bool store) {
  score = saturatingAdd64(score, delta);
  // Spending leaves the maximum alone, so it totals the gains rather than tracking the highest
  // balance.
  if (delta > 0) maxScore = saturatingAdd64(maxScore, delta);
  if (!store) return;
  DataManager* data = DataManager::getInstance();
  data->saveData(rerevari_keys::kScore, decimalText(score), true);
  data->saveData(rerevari_keys::kMaxScore, decimalText(maxScore), true);
}

void Rerevari::process(float dt) {
  processAddScore(dt);
  const float t = timeFraction + dt;
  const float whole = std::floor(t);
  totalTime = saturatingTruncate(static_cast<float>(totalTime) + whole);
  timeFraction = t - whole;
  saveCountdown -= dt;
  if (saveCountdown < 0.0f) {
    save();
    saveCountdown = kSaveIntervalSeconds;
  }
}

void Rerevari::processAddScore(float dt) {
  const double rate = static_cast<double>(getTotalProduceRate());
  double gain = rate * dt;
  if (res.feverRatio > 1.0f && res.feverSecond > 0 && feverTime > 0.0f) {
    // Only the part of the frame the fever still covers earns the bonus: rate 100, dt 0.5, 0.2
    // seconds left and ratio 3 give 50 + 100 * 0.2 * 2 = 90. feverTime may then end below 0, which
    // counts as over.
    gain += rate * std::min(feverTime, dt) * (res.feverRatio - 1.0f);
    feverTime -= dt;
  }
  // Fractions carry over between frames, or a slow rate would never score: a gain of 2.75 with 0.5
  // carried adds 2 + 1 and keeps 0.25.
  const double whole = std::floor(gain);
  scoreFraction += gain - whole;
  const double extra = std::floor(scoreFraction);
  addScore(saturatingAdd64(saturatingTruncate(whole), saturatingTruncate(extra)), false);
  scoreFraction -= extra;
}

void Rerevari::tap() {
  const long long gain = res.tapScore[getTapLevel() - 1];
  addScore(gain, false);
  tapCount = saturatingAdd64(tapCount, 1);
  tapScore = saturatingAdd64(tapScore, gain);
  if (tapCount % kTapsPerSave == 0) save();
}

int Rerevari::getTapLevel() const {
  for (int i = kTapLevelCount - 1; i > 0; --i) {
    if (tapUpgrades[i]) return i + 1;
  }
  return 1;
}

bool Rerevari::canUpgradeTap(int level) const {
  if (level < 1 || level > kTapLevelCount) return false;
  const int i = level - 1;
  return !tapUpgrades[i] && tapCount >= res.tapUpgradeUnlockCount[i] && score >= res.tapCost[i];
}

// Checks neither price nor ownership; canUpgradeTap() is the test to make first.
void Rerevari::upgradeTap(int level) {
  if (level < 1 || level > kTapLevelCount) return;
  engine::StoreTransaction transaction;
  addScore(-res.tapCost[level - 1], true);
  tapUpgrades[level - 1] = true;
  DataManager::getInstance()->saveData(rerevari_keys::tapUpgrade(level), true, true);
}

long long Rerevari::getItemProduceRate(int i) const {
  if (!isItem(i)) return 0;
  const RerevariItem& item = items[i];
  long long rate = res.itemInfos[i].getProduceRate(item.level);
  // Only the highest owned upgrade counts: a rate of 10 with bonuses 2 and 5 owned gives 50, not
  // 100.
  for (int u = RerevariItemInfo::kUpgradeCount - 1; u >= 0; --u) {
    if (item.upgrades[u]) return saturatingMultiply64(rate, res.itemUpgradeBonus[u]);
  }
  return rate;
}

long long Rerevari::getTotalProduceRate() const {
  long long rate = saturatingAdd64(res.baseProduceAmount, res.tapProduceAmount[getTapLevel() - 1]);
  for (int i = 0; i < kItemCount; ++i) rate = saturatingAdd64(rate, getItemProduceRate(i));
  return rate;
}

long long Rerevari::getBuyItemCost(int i) const {
  if (!isItem(i)) return 0;
  const RerevariItemInfo& info = res.itemInfos[i];
  long long price = info.baseCost;
  long long increment = 0;
  double step = 0.0;
  for (int n = 0; n < items[i].level; ++n) {
    // Step n leads to the price of level n + 2, since level 1 costs baseCost: a base of 100 with
    // ratio 1.5 gives 150, then 225.
    const float ratio = info.getIncCostRatio(n + 2);
    if (!info.hasCustomIncCost) {
      price = saturatingTruncate(static_cast<float>(price) * ratio);
    } else if (n < RerevariItemInfo::kCustomIncCostCount) {
      // Table entries are increments, not prices: 10 and 25 on a base of 100 give 110, then 135.
      // step keeps the last difference, here 15.
      step = static_cast<double>(info.customIncCost[n]) - static_cast<double>(increment);
      increment = info.customIncCost[n];
      price = saturatingAdd64(price, increment);
    } else {
      // Past the table the ratio scales the step, not the price: increment 200, step 20 and ratio
      // 1.5 give step 30 and increment 230, then 45 and 275.
      step *= ratio;
      increment = saturatingTruncate(static_cast<double>(increment) + step);
      price = saturatingAdd64(price, increment);
    }
    // A price held at the top stays out of reach; the steps left would change nothing a player can buy.
    if (price == LLONG_MAX) break;
  }
  return price;
}

bool Rerevari::canBuyItem(int i) const { return isItem(i) && score >= getBuyItemCost(i); }

void Rerevari::buyItem(int i) {
  if (!isItem(i)) return;
  engine::StoreTransaction transaction;
  // The price depends on the level, so it is taken before buy() raises it.
  addScore(-getBuyItemCost(i), true);
  items[i].buy();
}

bool Rerevari::canUpgradeItem(int i, int u) const {
  if (!isItem(i) || !isUpgrade(u)) return false;
  const RerevariItemInfo& info = res.itemInfos[i];
  return items[i].level >= info.upgradeUnlockLevel[u] && !items[i].upgrades[u] && score >= info.upgradeCost[u];
}

void Rerevari::upgradeItem(int i, int u) {
  if (!isItem(i) || !isUpgrade(u)) return;
  engine::StoreTransaction transaction;
  addScore(-static_cast<long long>(res.itemInfos[i].upgradeCost[u]), true);
  items[i].upgrade(u);
}

void Rerevari::enableFever() {
  // A new fever replaces the time left instead of adding to it.
  feverTime = static_cast<float>(res.feverSecond);
  save();
}

std::string Rerevari::getTotalProduceRateDisplay() const {
  long long rate = getTotalProduceRate();
  if (feverTime > 0.0f) rate = saturatingTruncate(static_cast<float>(rate) * res.feverRatio);
  return getProduceRateDisplay(rate);
}

std::string Rerevari::getTapScoreDisplay(int level) const {
  if (level < 1 || level > kTapLevelCount) return getProduceRateDisplay(0);
  return getProduceRateDisplay(res.tapScore[level - 1]);
}

std::string Rerevari::getTimeString(long long seconds) {
  char text[48];
  // Hours are not wrapped into days: 90061 seconds give "25:01:01".
  std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
  return text;
}
