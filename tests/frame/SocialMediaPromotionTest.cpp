#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/platform/KeyValueStore.h"
#include "frame/Game.h"
#include "platform/desktop/DesktopCommonFunction.h"
#include "tests/kit/GameKit.h"
#include "tests/kit/OverlayTap.h"

namespace {

constexpr std::int64_t kDay = 86400;

int shownCount(const kit::GameKit& kit) {
  return kit.store().getIntegerForKey("KEY_SOCIAL_MEDIA_PROMOTION_SHOW_COUNT", 0);
}

// Whether a check at `now` put the dialog up; the dialog is closed again for the next check.
bool promotedAt(kit::GameKit& kit, std::int64_t now) {
  engine::Clock::setNow(now);
  kit.game().showSocialMediaPromotion();
  DeviceOverlay* overlay = kit.device().overlay();
  const bool shown = overlay->isDialogShown();
  overlay->closeDialog();
  return shown;
}

TEST(SocialMediaPromotionTest, ComesOneTwoAndThreeDaysApartAndNeverAFourthTime) {
  kit::GameKit kit(kit::GameKit::English);
  const std::int64_t start = kit::kPinnedNow;
  // The start-up's check only starts the clock.
  EXPECT_FALSE(kit.device().overlay()->isDialogShown());
  EXPECT_EQ(kit.store().getInteger64ForKey("KEY_SOCIAL_MEDIA_PROMOTION_TIME", 0), start);

  std::vector<bool> shown;
  for (std::int64_t at : {start + kDay - 1, start + 2 * kDay,        // first: 1 day after the start
                          start + 4 * kDay - 1, start + 4 * kDay,    // second: 2 days after the first
                          start + 7 * kDay - 1, start + 7 * kDay,    // third: 3 days after the second
                          start + 30 * kDay, start + 365 * kDay}) {  // never a fourth
    shown.push_back(promotedAt(kit, at));
  }
  EXPECT_EQ(shown, (std::vector<bool>{false, true, false, true, false, true, false, false}));
  EXPECT_EQ(shownCount(kit), 3);
  EXPECT_EQ(kit.store().getInteger64ForKey("KEY_SOCIAL_MEDIA_PROMOTION_TIME", 0), start + 7 * kDay);
}

TEST(SocialMediaPromotionTest, NeverOnAJapaneseDevice) {
  kit::GameKit kit(kit::GameKit::Japanese);
  EXPECT_FALSE(promotedAt(kit, kit::kPinnedNow + 10 * kDay));
  EXPECT_EQ(kit.store().getInteger64ForKey("KEY_SOCIAL_MEDIA_PROMOTION_TIME", 0), 0);
}

TEST(SocialMediaPromotionTest, TheDialogsSecondButtonOpensThePage) {
  kit::GameKit kit(kit::GameKit::English);
  engine::Clock::setNow(kit::kPinnedNow + 2 * kDay);
  kit.game().showSocialMediaPromotion();
  ASSERT_TRUE(kit.device().overlay()->isDialogShown());
  // The buttons are Cancel, then OK with the page; the desktop hands touches to its overlay first.
  kit::tapOnOverlay(*kit.device().overlay(), "OK");
  EXPECT_EQ(kit.openedLinks(), (std::vector<std::string>{"https://mirelo4.example.com/en/follow"}));
  EXPECT_FALSE(kit.device().overlay()->isDialogShown());
}

}  // namespace
