#pragma once

#include <string>

// The stored keys of the idle model, all saved encrypted.
namespace rerevari_keys {
constexpr const char* kScore = "REREVARI_KEY_SCORE";
constexpr const char* kMaxScore = "REREVARI_KEY_MAX_SCORE";
constexpr const char* kTapCount = "REREVARI_KEY_TAP_COUNT";
constexpr const char* kTapScore = "REREVARI_KEY_TAP_SCORE";
constexpr const char* kTotalTime = "REREVARI_KEY_TOTAL_TIME";
constexpr const char* kLocalTime = "REREVARI_KEY_LOCAL_TIME";
constexpr const char* kFeverTime = "REREVARI_KEY_FEVER_TIME";

// "REREVARI_KEY_TAP_UPGRADE[%d]" with the tap level, 2 to 6.
std::string tapUpgrade(int level);
// "REREVARI_KEY_ITEM_LEVEL[%d]" with the item index, 0 to 9.
std::string itemLevel(int index);
// "REREVARI_KEY_ITEM_UPGRADE[%d][%d]" with the item index and the upgrade, 0 to 2.
std::string itemUpgrade(int index, int upgrade);
}  // namespace rerevari_keys
