#pragma once

#include <array>
#include <string>

#include "idle/RerevariItemInfo.h"
#include "rules/XmlRes.h"

// The idle model's balance, read from the balance file "Rerevari/rerevari.xml". Every element is optional;
// a missing one leaves 0.
class RerevariRes : public XmlRes {
 public:
  static constexpr const char* kPath = "Rerevari/rerevari.xml";
  static constexpr int kItemCount = 10;
  static constexpr int kTapLevelCount = 6;
  static constexpr int kSecondsPerHour = 3600;

  void readData(const tinyxml2::XMLElement* root) override;

  long long baseProduceAmount = 0;
  int itemUpgradeBonus[RerevariItemInfo::kUpgradeCount] = {};
  long long tapScore[kTapLevelCount] = {};
  long long tapCost[kTapLevelCount] = {};
  long long tapUpgradeUnlockCount[kTapLevelCount] = {};
  long long tapProduceAmount[kTapLevelCount] = {};
  // In seconds; the file gives hours.
  long long maxSleepSecond = 0;
  long long sleepFirstSecond = 0;
  long long sleepRatio = 0;
  long long feverSecond = 0;
  float feverRatio = 0.0f;
  // By item number - 1.
  std::array<RerevariItemInfo, kItemCount> itemInfos{};

 private:
  // The root's per-item defaults, or an item's own overrides.
  static void readItemCosts(const tinyxml2::XMLElement* element, RerevariItemInfo& info);
};
