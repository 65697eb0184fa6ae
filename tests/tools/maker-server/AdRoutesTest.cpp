/*
 * Fetches the advertising and promotion routes of the local maker server and compares the answers
 * with fixed texts. It covers three things: the plain answers, the changes a query string asks
 * for, and the faults a test can switch on for a path. The fixture provides the running server and
 * the fetch call.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/net/HttpClient.h"
#include "tests/kit/HttpPump.h"
#include "tests/kit/MakerServer.h"
#include "tests/tools/maker-server/MakerServerFixture.h"

namespace {

using engine::HttpRequest;
using engine::HttpResponse;

using AdRoutesTest = MakerServerFixture;

TEST_F(AdRoutesTest, EveryAdAndPromotionRouteAnswersAndFailsWhenTold) {
  for (const char* path : {"/ad/android/mirelo4/interstitial_rate.php", "/ad/android/mirelo4/native_reload.php",
                           "/ad/ios/mirelo4/ad1_android.php", "/ad/ios/mirelo4/ad2_android.php",
                           "/ad/ios/mirelo4/ad3_android.php", "/ad/android/house_top/", "/app/apps2.php",
                           "/ad/house/page.php", "/ad/top/banner.php", "/ad/top/picture/app3.png"}) {
    SCOPED_TRACE(path);
    const HttpResponse answered = fetch(path);
    EXPECT_TRUE(answered.succeeded()) << answered.errorText();
    EXPECT_FALSE(answered.body().empty());
    // A fault belongs to one path and stays until it is replaced, so each step overrides the one
    // before and "none" ends the series.
    server->setFault(path, "500");
    EXPECT_EQ(fetch(path).statusCode(), 500);
    server->setFault(path, "garbage");
    EXPECT_EQ(fetch(path).body(), "<html>not json {");
    server->setFault(path, "none");
  }
}

TEST_F(AdRoutesTest, RatesAnswerWhatTheQueryAsksFor) {
  EXPECT_EQ(fetch("/ad/android/mirelo4/interstitial_rate.php").body(), R"({"nend": 30, "imobile": 70})");
  EXPECT_EQ(fetch("/ad/android/mirelo4/interstitial_rate.php?nend=0&imobile=10").body(),
            R"({"nend": 0, "imobile": 10})");
  // With only=nend the other rate is left out of the answer altogether, not sent as 0.
  EXPECT_EQ(fetch("/ad/android/mirelo4/interstitial_rate.php?only=nend&nend=80").body(), R"({"nend": 80})");
  EXPECT_EQ(fetch("/ad/android/mirelo4/native_reload.php?minutes=7").body(), R"({"adfuriInterval": 7})");
}

TEST_F(AdRoutesTest, AdPagesLinkOutsideFirstUnlessTheMakerIsAskedFirst) {
  const std::string outsideFirst = fetch("/ad/ios/mirelo4/ad1_android.php").body();
  const std::string makerFirst = fetch("/ad/ios/mirelo4/ad1_android.php?first=maker").body();
  const std::string outside = "https://sponsor.example.org/offer";
  const std::string maker = "/ad/house/page.php";
  // find gives a position in the page, so the smaller one belongs to the link that comes first.
  EXPECT_LT(outsideFirst.find(outside), outsideFirst.find(maker));
  EXPECT_LT(makerFirst.find(maker), makerFirst.find(outside));
}

TEST_F(AdRoutesTest, ThePromotionListPointsAtThisServersPictures) {
  const HttpResponse list = fetch("/ad/top/banner.php?apps=2");
  // The picture's address is built from the running server's own, so it cannot be written here as
  // a fixed text.
  EXPECT_EQ(list.body(), R"({"App2":{"img":")" + server->url("/ad/top/picture/app2.png") +
                             R"(","URL":"https://play.example.com/store/apps/details?id=com.lorvane.sibling2"}})");
  EXPECT_EQ(fetch("/ad/top/banner.php?apps=").body(), "{}");
  // The first four bytes of a PNG file; the escape ends before P, which is no hex digit.
  EXPECT_EQ(fetch("/ad/top/picture/app2.png").body().substr(0, 4), "\x89PNG");
  EXPECT_EQ(fetch("/ad/top/picture/app4.png").statusCode(), 404);
}

}  // namespace
