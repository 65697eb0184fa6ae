/*
 * Decides from a stored count and time whether the social-media dialog is due, and shows it if so.
 * Calls that are not due cost little, so it can be asked at every start and return to the
 * foreground.
 */
#include "frame/SocialMediaPromotion.h"

#include <cstdint>
#include <string>

#include "ads/AdsManager.h"
#include "bridge/CommonFunction.h"
#include "engine/base/Clock.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/StoreTransaction.h"
#include "services/DeviceLanguage.h"
#include "services/LocaleManager.h"

namespace {
constexpr char kPromotionCountKey[] = "KEY_SOCIAL_MEDIA_PROMOTION_SHOW_COUNT";
constexpr char kPromotionTimeKey[] = "KEY_SOCIAL_MEDIA_PROMOTION_TIME";
constexpr int kPromotionMaxShown = 3;
constexpr std::int64_t kSecondsPerDay = 86400;
constexpr char kPromotionTitle[] = "Lorvane";
}  // namespace

void showSocialMediaPromotionWhenDue() {
  if (isJapaneseDevice()) return;
  engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
  const int count = store->getIntegerForKey(kPromotionCountKey, 0);
  if (count >= kPromotionMaxShown) return;
  const std::int64_t now = engine::Clock::now();
  const std::int64_t last = store->getInteger64ForKey(kPromotionTimeKey, 0);
  // Zero means no time has been noted yet, so the first wait starts now.
  if (last == 0) {
    store->setInteger64ForKey(kPromotionTimeKey, now);
    return;
  }
  // The wait grows with the count: 86400 seconds before the first dialog, 172800 before the second
  // and 259200 before the third.
  if (now - last < (count + 1) * kSecondsPerDay) return;

  {
    // The count and its time go together, so a kill cannot bring the next promotion early.
    engine::StoreTransaction transaction(*store);
    store->setIntegerForKey(kPromotionCountKey, count + 1);
    store->setInteger64ForKey(kPromotionTimeKey, now);
  }
  // The showing is already counted here, so a kill before the dialog opens uses up one of the
  // three.
  const std::string ok = LocalizedString("TEXT_OK", "");
  const std::string cancel = LocalizedString("TEXT_CANCEL", "");
  const std::string message = LocalizedString("TEXT_SOCIAL_MEDIA_PROMOTION_MESSAGE", "");
  const std::string page = LocalizedString("URL_SOCIAL_MEDIA_PROMOTION_PAGE", "");
  AdsManager::getInstance()->mayPause();
  CommonFunction::getInstance()->showDialogAds(kPromotionTitle, message, cancel, ok, page);
}
