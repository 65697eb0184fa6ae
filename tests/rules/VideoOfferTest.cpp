#include "rules/VideoOffer.h"

#include <gtest/gtest.h>

#include "services/DataManager.h"
#include "tests/rules/StoreFixture.h"

namespace {

struct OfferCase {
  const char* what;
  int count;
  bool videoReady;
  long draw;
  bool offered;
  int nextCount;
  bool drawTaken;
};

// The 4th death after an offer is the lucky one when the draw leaves 0 modulo 3, the 5th when it leaves 1.
const OfferCase kCases[] = {
    {"unreadable count waits", -1, true, 0, false, 0, false},
    {"first death after an offer waits", 0, true, 0, false, 1, false},
    {"second waits without a draw", 1, true, 0, false, 2, false},
    {"third never offers", 2, true, 0, false, 3, true},
    {"fourth with the lucky draw", 3, true, 6, true, 0, true},
    {"fourth with another draw", 3, true, 7, false, 4, true},
    {"fifth with the lucky draw", 4, true, 7, true, 0, true},
    {"fifth with another draw", 4, true, 8, false, 5, true},
    {"sixth always offers", 5, true, 8, true, 0, true},
    {"no video ready starts again from 2", 3, false, 6, false, 2, true},
    {"sixth without a video starts again from 2", 5, false, 0, false, 2, true},
    {"a count past the rule keeps counting", 9, true, 0, false, 10, true},
};

TEST(VideoOfferTest, FollowsTheDeathsSinceTheLastOffer) {
  for (const OfferCase& c : kCases) {
    bool taken = false;
    VideoOffer::Decision decision = VideoOffer::decide(c.count, c.videoReady, [&] {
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
  EXPECT_FALSE(VideoOffer::decideAtDeath(true));
  EXPECT_EQ(data.loadData(VideoOffer::kCountKey, -1, true), 1) << "no count stored counts as 0";
  data.saveData(VideoOffer::kCountKey, VideoOffer::kLast, true);
  EXPECT_TRUE(VideoOffer::decideAtDeath(true));
  EXPECT_EQ(data.loadData(VideoOffer::kCountKey, -1, true), 0);
}

}  // namespace
