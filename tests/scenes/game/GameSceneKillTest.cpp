// A death stores the book's entry, the collection, taru power and both counters together: a process killed at
// any moment of a death leaves all of them or none. Children play runs that end in deaths, each killed at a
// random moment around one; after each kill a new child checks that the stored book, collection and counters
// agree with each other.
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "frame/Game.h"
#include "rules/Collection.h"
#include "rules/CollectionManager.h"
#include "rules/FoodInfo.h"
#include "rules/FoodManager.h"
#include "rules/Player.h"
#include "rules/Record.h"
#include "rules/RecordManager.h"
#include "rules/SurvivalRun.h"
#include "scenes/game/GameScene.h"
#include "services/DataManager.h"
#include "tests/kit/GameKit.h"
#include "tests/kit/ReportingChild.h"
#include "tests/kit/TempFolder.h"

namespace {

// Kills in all, shared out among the lanes; each lane ends with one more child that only checks.
constexpr int kTrials = 200;
constexpr int kLanes = 4;
constexpr int kStartingTaruPower = 20;
constexpr int kPointsPerFood = 5;
constexpr int kReviewEvery = 5;
// With no video ready the video counter climbs to 2 and stays there; a run that earned nothing leaves it.
constexpr int kMovieCountWithoutVideos = 2;
constexpr char kDeathComing = 'd';
constexpr char kChecked = 'c';

// The plan of the run that will be the book's entry `index`: every fourth starves, the others eat
// index % 3 foods safely and die of the next.
bool starves(int index) { return index % 4 == 3; }
int safeMeals(int index) { return index % 3; }

// Plays `seconds` in one frame: a sequence hands the time left over by one step to the next, so whole
// transitions and results end (with their end callbacks) in it.
void play(float seconds) { engine::Director::getInstance()->step(seconds); }

// What the stored state says, or the first disagreement found.
std::string disagreement(Game& game) {
  const std::vector<Record>& book = game.getRecordManager()->getAllRecords();
  const int runs = static_cast<int>(book.size());
  if (game.getRecordManager()->getSavedCount() != runs) return "the stored count differs from the runs read";
  int taruPower = kStartingTaruPower;
  int foodDeaths = 0;
  int mealsOfFinishedRuns = 0;
  int earningRuns = 0;
  for (int i = 0; i < runs; ++i) {
    bool starved = book[i].reason == SurvivalRun::kStarvedReason;
    if (starved != starves(i)) return "run " + std::to_string(i) + " did not end as planned";
    if (!starved) {
      taruPower += kPointsPerFood * safeMeals(i);
      mealsOfFinishedRuns += safeMeals(i) + 1;
      ++foodDeaths;
      if (safeMeals(i) > 0) ++earningRuns;
    }
  }
  int deaths = 0;
  int meals = 0;
  for (const Food& category : game.getFoodManager()->getAllFoods()) {
    for (const FoodInfo* food : category.foods) {
      const Collection* entry = game.getCollectionManager()->getCollection(food->arrayNumber - 1, food->Id - 1);
      if (!entry) continue;
      int killed = 0;
      for (const Record& record : book) killed += record.reason == food->name;
      if (entry->getDeath() != killed) return food->name + " counts " + std::to_string(entry->getDeath()) + " deaths";
      if (killed > 0 && !entry->isUnlock()) return food->name + " killed but is locked";
      // The meal that killed is counted with the death.
      if (entry->getEat() < killed) return food->name + " killed more often than it was eaten";
      deaths += entry->getDeath();
      meals += entry->getEat();
    }
  }
  if (deaths != foodDeaths) return "the collection counts " + std::to_string(deaths) + " deaths";
  // Safe meals are stored one by one, also those of runs cut off by a kill (and played again).
  if (meals < mealsOfFinishedRuns) return "the collection counts " + std::to_string(meals) + " meals";
  if (game.getPlayer()->getAnotherFoodCount() != taruPower) {
    return "taru power " + std::to_string(game.getPlayer()->getAnotherFoodCount()) + ", expected " +
           std::to_string(taruPower);
  }
  if (game.getDieCount() != runs % kReviewEvery) return "die count " + std::to_string(game.getDieCount());
  int movieCount = DataManager::getInstance()->loadData("MOVIE_COUNT_KEY", 0, true);
  if (movieCount != std::min(earningRuns, kMovieCountWithoutVideos)) return "movie count " + std::to_string(movieCount);
  return "";
}

// No death offers a video: a loaded one is shown (a video that is showing keeps the others from being
// ready) and the death screen reads the readiness again.
void keepVideosAway(GameScene& screen) {
  if (AdsManager::getInstance()->isVideoReady()) AdsManager::getInstance()->showVideo();
  screen.getDeathLayer()->onAdsVideoClosed();
}

// The child: the game over the shared store, a check of what it holds, then runs until it is killed.
[[noreturn]] void playDeaths(const std::string& storePath, int reportFd) {
  kit::GameKit::Options options;
  options.storePath = storePath;
  kit::GameKit kit(options);
  Game& game = kit.game();
  std::string problem = disagreement(game);
  if (!problem.empty()) {
    std::fprintf(stderr, "after a kill: %s\n", problem.c_str());
    _exit(2);
  }
  kit::ReportingChild::report(reportFd, kChecked);

  for (const Food& category : game.getFoodManager()->getAllFoods()) {
    for (FoodInfo* food : category.foods) food->turupowerpoint = kPointsPerFood;
  }
  kit.run(GameScene::scene());
  for (;;) {
    GameScene& screen = kit.screen<GameScene>();
    const int index = static_cast<int>(game.getRecordManager()->getAllRecords().size());
    int meals = 0;
    for (;;) {
      play(2.5f);
      if (screen.getRun().isNothingFoundDay()) {
        if (game.getPlayer()->isDead) break;
      } else if (starves(index)) {
        keepVideosAway(screen);
        if (game.getPlayer()->stamina <= Player::kNotEatingEmptyStomachDrain)
          kit::ReportingChild::report(reportFd, kDeathComing);
        screen.notEatBtnCallback();
        if (game.getPlayer()->isDead) break;
      } else {
        bool last = meals == safeMeals(index);
        screen.getRun().currentFood->currentRisk = last ? 100 : 0;
        if (last) {
          keepVideosAway(screen);
          kit::ReportingChild::report(reportFd, kDeathComing);
        }
        screen.eatBtnCallback();
        ++meals;
        if (last) break;
      }
      play(1.5f);
      screen.nextDayBtnCallback();
    }
    play(2.0f);
    screen.retryBtnCallback();
    play(0.5f);
    play(0.5f);
  }
}

// One line of trials: a store of its own and the child playing over it now.
struct Lane {
  std::string storePath;
  int trialsLeft = 0;
  std::unique_ptr<kit::ReportingChild> child;
  bool checked = false;
  int deathsToWait = 0;
  // Set once the last awaited death is coming: the kill follows at this moment.
  std::optional<std::chrono::steady_clock::time_point> killAt;
};

}  // namespace

// Lanes of trials run side by side (each child plays alone over its lane's store), so the trials take a
// fraction of the time they would one after another.
TEST(GameSceneKill, ADeathIsStoredWholeOrNotAtAll) {
  using Clock = std::chrono::steady_clock;
  kit::TempFolder folder;
  std::mt19937 random(20261223);
  std::uniform_int_distribution<int> deathsToWait(1, 2);
  std::uniform_int_distribution<int> delayMicroseconds(0, 3000);

  std::vector<Lane> lanes(kLanes);
  for (int i = 0; i < kLanes; ++i) {
    lanes[i].storePath = folder.file("store" + std::to_string(i) + ".sqlite");
    lanes[i].trialsLeft = kTrials / kLanes;
  }
  auto start = [&](Lane& lane) {
    lane.child = std::make_unique<kit::ReportingChild>([&](int reportFd) { playDeaths(lane.storePath, reportFd); });
    lane.checked = false;
    lane.deathsToWait = deathsToWait(random);
    lane.killAt.reset();
  };
  // Ends the lane's child; false when it ended by itself, having found the stored state wrong.
  auto finish = [&](Lane& lane) {
    lane.child.reset();
    return lane.checked;
  };
  for (Lane& lane : lanes) start(lane);

  int running = kLanes;
  while (running > 0) {
    std::vector<pollfd> watched;
    for (Lane& lane : lanes) watched.push_back({lane.child && !lane.killAt ? lane.child->reportFd() : -1, POLLIN, 0});
    poll(watched.data(), watched.size(), 1);
    for (std::size_t i = 0; i < lanes.size(); ++i) {
      Lane& lane = lanes[i];
      if (!lane.child) continue;
      char got = 0;
      if (watched[i].revents != 0 && !lane.child->read(got)) {
        ASSERT_TRUE(finish(lane)) << "lane " << i << ": after a kill the stored state disagreed with itself (the "
                                  << "child's line above says how)";
        FAIL() << "lane " << i << ": the child stopped while playing";
      }
      if (got == kChecked) {
        lane.checked = true;
        // The lane's last child only checks.
        if (lane.trialsLeft == 0) lane.killAt = Clock::now();
      } else if (got == kDeathComing && lane.checked && --lane.deathsToWait == 0) {
        lane.killAt = Clock::now() + std::chrono::microseconds(delayMicroseconds(random));
      }
      if (lane.killAt && Clock::now() >= *lane.killAt) {
        ASSERT_TRUE(finish(lane)) << "lane " << i << ": after a kill the stored state disagreed with itself";
        if (lane.trialsLeft-- > 0) {
          start(lane);
        } else {
          --running;
        }
      }
    }
  }
}
