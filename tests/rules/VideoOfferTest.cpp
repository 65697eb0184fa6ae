/*
 * Pins the rule that decides at a death whether to offer the bonus video. A table feeds the
 * decision a counter and a lambda in place of the random draw, so a row fixes the outcome and also
 * shows whether the draw was used. The stored variant then goes through DataManager, where a death
 * picks up the count the previous one left.
 */
#include <gtest/gtest.h>

#include <climits>

#include "rules/VideoOffer.h"
#include "services/DataManager.h"
#include "tests/rules/StoreFixture.h"

namespace {

struct OfferCase {
  const char* what;
  int count;
  bool videoReady;
  int earned;
  // Only the remainder by 3 matters: 6 leaves 0 and wins at count 3, 7 leaves 1 and wins at count
  // 4, 8 leaves 2 and loses there.
  long draw;
  bool offered;
  int nextCount;
  // Whether the rule called the lambda. It does so from count 2 on, even where the draw cannot
  // change the result, but not when the video would add nothing.
  bool drawTaken;
};

// The 4th death after an offer is the lucky one when the draw leaves 0 modulo 3, the 5th when it leaves 1.
const OfferCase kCases[] = {
    {"unreadable count waits", -1, true, 10, 0, false, 0, false},
    {"first death after an offer waits", 0, true, 10, 0, false, 1, false},
    {"second waits without a draw", 1, true, 10, 0, false, 2, false},
    {"third never offers", 2, true, 10, 0, false, 3, true},
    {"fourth with the lucky draw", 3, true, 10, 6, true, 0, true},
    {"fourth with another draw", 3, true, 10, 7, false, 4, true},
    {"fifth with the lucky draw", 4, true, 10, 7, true, 0, true},
    {"fifth with another draw", 4, true, 10, 8, false, 5, true},
    {"sixth always offers", 5, true, 10, 8, true, 0, true},
    {"no video ready starts again from 2", 3, false, 10, 6, false, 2, true},
    {"sixth without a video starts again from 2", 5, false, 10, 0, false, 2, true},
    {"a count past the rule keeps counting", 9, true, 10, 0, false, 10, true},
    {"nothing earned offers nothing and keeps the count", 5, true, 0, 0, false, 5, false},
    {"1 earned, which the video leaves 1, offers nothing", 5, true, 1, 0, false, 5, false},
    {"2 earned, which the video makes 3, offers", 5, true, 2, 0, true, 0, true},
    {"nothing earned before the wait is over keeps the count", 0, true, 0, 0, false, 0, false},
};

TEST(VideoOfferTest, FollowsTheDeathsSinceTheLastOffer) {
  for (const OfferCase& c : kCases) {
    bool taken = false;
    VideoOffer::Decision decision = VideoOffer::decide(c.count, c.videoReady, c.earned, [&] {
      taken = true;
      return c.draw;
    });
    EXPECT_EQ(decision.offered, c.offered) << c.what;
    EXPECT_EQ(decision.nextCount, c.nextCount) << c.what;
    EXPECT_EQ(taken, c.drawTaken) << c.what;
  }
}

class StoredVideoOfferTest : public StoreFixture {};

TEST_F(StoredVideoOfferTest, ADeathStoresTheNextCount) {
  DataManager& data = *DataManager::getInstance();
  EXPECT_FALSE(VideoOffer::decideAtDeath(true, 10));
  EXPECT_EQ(data.loadData(VideoOffer::kCountKey, -1, true), 1) << "no count stored counts as 0";
  // With the count at its last step, only the earnings differ between the next two deaths: 0 keeps
  // it, 10 offers and restarts it at 0.
  data.saveData(VideoOffer::kCountKey, VideoOffer::kLast, true);
  EXPECT_FALSE(VideoOffer::decideAtDeath(true, 0));
  EXPECT_EQ(data.loadData(VideoOffer::kCountKey, -1, true), VideoOffer::kLast) << "a run with nothing to multiply";
  EXPECT_TRUE(VideoOffer::decideAtDeath(true, 10));
  EXPECT_EQ(data.loadData(VideoOffer::kCountKey, -1, true), 0);
}

// 3 gives 4.5, cut to 4. INT_MAX has no room for its half, so the result stays there instead of
// wrapping.
TEST(VideoOfferTest, TheBonusIsHalfAgainTruncatedAndSaturates) {
  EXPECT_EQ(VideoOffer::bonusFor(0), 0);
  EXPECT_EQ(VideoOffer::bonusFor(3), 4);
  EXPECT_EQ(VideoOffer::bonusFor(INT_MAX), INT_MAX);
}

}  // namespace
