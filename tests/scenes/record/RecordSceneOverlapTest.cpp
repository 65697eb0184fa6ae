// Every tab of the record screen, the food card and its dialogs, in each language and on a short (3:2) and a
// tall (9:16) phone: no shown label lies under a shown button, no web-view ad over either, no button over
// another; the best runs' rows do not overlap, and their texts stay inside their rows and off the icon.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Size.h"
#include "engine/scene/Label.h"
#include "engine/ui/HitTest.h"
#include "frame/Game.h"
#include "rules/Collection.h"
#include "rules/CollectionManager.h"
#include "rules/RecordManager.h"
#include "scenes/record/FoodCard.h"
#include "tests/kit/OverlapScreens.h"
#include "tests/kit/Overlaps.h"
#include "tests/kit/Readback.h"
#include "tests/scenes/record/RecordSceneFixture.h"

namespace {

// Nothing on the record screen is drawn over a button on purpose.
const std::vector<kit::AllowedOverlap> kAllowed = {};

// Three runs, one with a cause as long as the catalogue's longest, a food eaten and one eaten and switched off,
// so every tab and both switch dialogs have content.
void playedBefore() {
  RecordManager& book = *Game::getInstance()->getRecordManager();
  book.addRecord("落ちてきた隕石", "宇宙のウイルスに感染して動けなくなった", "2026/2/10  10:00", 8, 10);
  book.addRecord("餓死した", " ", "2026/2/11  10:00", 3, 0);
  book.addRecord("フグ", "毒でしびれて動けなくなった", "2026/2/12  10:00", 3, 2);
  Game::getInstance()->getCollectionManager()->getCollection(0, 3)->recordEaten();
  Collection& switchedOff = *Game::getInstance()->getCollectionManager()->getCollection(0, 5);
  switchedOff.recordEaten();
  switchedOff.setNoEat(true);
}

// Once the video has loaded, the collection tab offers it; played to its end and its card closed, the reward
// dialog stands alone.
void watchTheVideo(RecordSceneFixture& f) {
  f.kit.advance(2.0);
  f.tapNamed("record.tab.collection");
  f.tapNamed("record.video");
  f.tapNamed("record.videoDialog.watch");
  f.kit.advance(6.0);
  f.closeVideoCard();
  f.kit.advance(0.5);
  ASSERT_TRUE(kit::isShown(f.kit.named("record.rewardDialog")));
}

struct State {
  const char* name;
  std::vector<const char*> taps;
  // What follows the taps, where more than taps leads there.
  std::function<void(RecordSceneFixture&)> then = nullptr;
};

const std::vector<State> kStates = {
    {"record tab", {}},
    {"collection tab", {"record.tab.collection"}},
    {"ranking tab", {"record.tab.ranking"}},
    {"food card", {"record.tab.collection", "record.food.0.3"}},
    {"switch-off dialog", {"record.tab.collection", "record.food.0.3", "record.card.switchOff"}},
    {"switch-on dialog", {"record.tab.collection", "record.food.0.5", "record.card.switchOn"}},
    {"reward dialog", {}, watchTheVideo},
};

class RecordSceneOverlap : public testing::TestWithParam<kit::OverlapScreen> {
 protected:
  RecordSceneFixture& openAt(const State& state) {
    kit::GameKit::Options options;
    options.language = GetParam().language;
    options.framePixels = engine::Size(640, GetParam().height);
    fixture_.reset();  // one game at a time: the old one's shut-down would pull the new one's device away
    fixture_ = std::make_unique<RecordSceneFixture>(options);
    playedBefore();
    fixture_->open();
    fixture_->kit.advance(1.0);
    for (const char* name : state.taps) {
      fixture_->tapNamed(name);
      fixture_->kit.advance(0.5);
    }
    if (state.then) state.then(*fixture_);
    return *fixture_;
  }

  std::unique_ptr<RecordSceneFixture> fixture_;
};

TEST_P(RecordSceneOverlap, ShownLabelsAndButtonsStayClearOfEachOther) {
  for (const State& state : kStates) {
    openAt(state);
    for (const std::string& overlap : kit::overlapsShown(kAllowed)) ADD_FAILURE() << state.name << ": " << overlap;
  }
}

// The run pictures of a list: no two overlap, and each one's labels stay inside it, left of its icon.
void expectRowsHold(const engine::Node* list, const char* what) {
  std::vector<engine::Rect> rows;
  for (const auto& cell : list->getChildren()) {
    for (const auto& picture : cell->getChildren()) {
      if (picture->getChildren().empty()) continue;  // the rank number
      const engine::Rect row = engine::worldBox(picture.get());
      for (const engine::Rect& other : rows) {
        EXPECT_LE(std::min(row.getMaxY(), other.getMaxY()) - std::max(row.getMinY(), other.getMinY()), 0.0f)
            << what << ": two rows overlap";
      }
      rows.push_back(row);
      for (const auto& child : picture->getChildren()) {
        auto* label = dynamic_cast<const engine::Label*>(child.get());
        if (!label) continue;
        for (const engine::Rect& line : kit::letterBoxes(*label)) {
          EXPECT_GE(line.getMinY(), row.getMinY()) << what << ": " << label->getString() << " below its row";
          EXPECT_LE(line.getMaxX(), row.getMaxX() - 90) << what << ": " << label->getString() << " over the icon";
        }
      }
    }
  }
  EXPECT_FALSE(rows.empty()) << what;
}

TEST_P(RecordSceneOverlap, TheBestRunsRowsHoldTheirTexts) {
  RecordSceneFixture& f = openAt(kStates[2]);
  const engine::Node* list = f.kit.named("record.bestRuns");
  ASSERT_NE(list, nullptr);
  expectRowsHold(list, "best runs");
  // The run numbers stand on the paper, inside its torn margin.
  for (const auto& cell : list->getChildren()) {
    for (const auto& child : cell->getChildren()) {
      if (dynamic_cast<const engine::Label*>(child.get())) {
        EXPECT_GE(engine::worldBox(child.get()).getMinX(), 25.0f);
      }
    }
  }
}

// The card's lines (counts and causes) stand on the paper, inside its torn margins.
TEST_P(RecordSceneOverlap, TheCardsLinesStayOnThePaper) {
  RecordSceneFixture& f = openAt(kStates[3]);
  const engine::Node* card = f.kit.named("record.card.back");
  while (card && !dynamic_cast<const FoodCard*>(card)) card = card->getParent();
  ASSERT_NE(card, nullptr);
  int lines = 0;
  for (const auto& child : card->getChildren()) {
    auto* label = dynamic_cast<const engine::Label*>(child.get());
    if (!label || !label->isVisible()) continue;
    for (const engine::Rect& line : kit::letterBoxes(*label)) {
      ++lines;
      EXPECT_GE(line.getMinX(), 30.0f) << label->getString();
      EXPECT_LE(line.getMaxX(), Game::SCREEN_SIZE.width - 30.0f) << label->getString();
    }
  }
  EXPECT_GE(lines, 5) << "the name and the two counts with their captions";
}

INSTANTIATE_TEST_SUITE_P(Screens, RecordSceneOverlap,
                         kit::overlapScreens(), kit::overlapScreenName);

}  // namespace
