/*
 * Loads the balance in two passes, the root's own values and per-item defaults first, then the
 * item elements on top. The defaults are copied to all ten items before any item is read, so an
 * item number the file leaves out still has them.
 */
#include "idle/RerevariRes.h"

#include <tinyxml2.h>

#include "engine/base/Saturating.h"

namespace {
// Gives null when no such child exists, and the array readers are handed that null as it is.
const tinyxml2::XMLElement* child(const tinyxml2::XMLElement* element, const char* name) {
  return element->FirstChildElement(name);
}
}  // namespace

void RerevariRes::readData(const tinyxml2::XMLElement* root) {
  baseProduceAmount = getXMLLongLongValue(root, "BaseProduceAmount");
  getXMLintArray(child(root, "ItemUpgradeBonus"), itemUpgradeBonus, RerevariItemInfo::kUpgradeCount);
  getXMLlonglongArray(child(root, "TapScore"), tapScore, kTapLevelCount);
  getXMLlonglongArray(child(root, "TapCost"), tapCost, kTapLevelCount);
  getXMLlonglongArray(child(root, "TapUpgradeUnlockCount"), tapUpgradeUnlockCount, kTapLevelCount);
  getXMLlonglongArray(child(root, "TapProduceAmount"), tapProduceAmount, kTapLevelCount);
  // Hours become seconds here, 8 giving 28800. A plain 64-bit product could overflow on a huge
  // value in the file, hence the saturating multiply.
  maxSleepSecond = saturatingMultiply64(getXMLLongLongValue(root, "MaxSleepHour"), kSecondsPerHour);
  sleepFirstSecond = saturatingMultiply64(getXMLLongLongValue(root, "SleepFirstHour"), kSecondsPerHour);
  sleepRatio = getXMLLongLongValue(root, "SleepRatio");
  feverSecond = getXMLLongLongValue(root, "FeverSecond");
  feverRatio = getXMLfloatValue(root, "FeverRatio");

  RerevariItemInfo defaults;
  readItemCosts(root, defaults);
  itemInfos.fill(defaults);

  const tinyxml2::XMLElement* array = child(root, "ItemArray");
  for (const tinyxml2::XMLElement* item = array ? array->FirstChildElement() : nullptr; item;
       item = item->NextSiblingElement()) {
    const long long id = getXMLLongLongValue(item, "Id");
    // Item numbers run from 1 to 10 and land at 0 to 9. Others are skipped, and a repeated number
    // is read into the same record again.
    if (id < 1 || id > kItemCount) continue;
    RerevariItemInfo& info = itemInfos[static_cast<size_t>(id - 1)];
    info.produceAmount = getXMLLongLongValue(item, "ProduceAmount");
    info.produceAmountLv10Bonus = getXMLLongLongValue(item, "ProduceAmountLv10Bonus");
    info.baseCost = getXMLLongLongValue(item, "BaseCost");
    getXMLintArray(child(item, "ItemUpgradeCost"), info.upgradeCost, RerevariItemInfo::kUpgradeCount);
    readItemCosts(item, info);
    // The flag follows the presence of the element, not its values.
    if (const tinyxml2::XMLElement* custom = child(item, "CustomIncCost")) {
      info.hasCustomIncCost = true;
      getXMLlonglongArray(custom, info.customIncCost, RerevariItemInfo::kCustomIncCostCount);
    }
  }
}

void RerevariRes::readItemCosts(const tinyxml2::XMLElement* element, RerevariItemInfo& info) {
  getXMLintArray(child(element, "ItemUpgradeUnlockLevel"), info.upgradeUnlockLevel, RerevariItemInfo::kUpgradeCount);
  getXMLintArray(child(element, "IncCostLevel"), info.incCostLevel, RerevariItemInfo::kCostTierCount);
  getXMLfloatArray(child(element, "IncCostRatio"), info.incCostRatio, RerevariItemInfo::kCostTierCount);
}
