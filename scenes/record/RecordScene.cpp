/*
 * Builds the three tabs once, then moves between them by switching which layers are visible. A tab
 * tap disables its own button, hides the other tabs' layers and updates the flags for the
 * collection and the food card. A food tap hands the collection entry to the card, which calls
 * back when it closes or when the taru power count changes; the count itself lives in the player
 * and the labels are copies of it. Music, banner and event listeners run from the end of the enter
 * transition to the start of the exit one.
 */
#include "scenes/record/RecordScene.h"

#include <algorithm>
#include <vector>

#include "ads/AdIds.h"
#include "ads/AdsManager.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/HBox.h"
#include "engine/ui/NamedTap.h"
#include "engine/ui/VBox.h"
#include "frame/Game.h"
#include "rules/CollectionManager.h"
#include "rules/FoodManager.h"
#include "rules/Player.h"
#include "rules/RecordManager.h"
#include "scenes/common/FoodPictureNumber.h"
#include "scenes/common/Labels.h"
#include "scenes/common/PlacedNodes.h"
#include "scenes/common/SceneChange.h"
#include "scenes/common/SoundSwitch.h"
#include "scenes/home/HomeScene.h"
#include "scenes/record/FoodCard.h"
#include "scenes/record/MovieTimer.h"
#include "scenes/record/RecordSceneParts.h"
#include "scenes/record/RunPicture.h"
#include "scenes/record/ScrollArrows.h"
#include "services/AssetFiles.h"
#include "services/AudioManager.h"
#include "services/Formatted.h"
#include "services/LocaleManager.h"
#include "services/LocalizedName.h"
#include "services/TemplateText.h"

namespace {

// Taken down as soon as the screen is initialised; the top one is shown later, once the enter
// transition has finished.
constexpr int kHiddenWebViewAds[] = {kMiddleWebViewAd, kCornerWebViewAd};

// Orders the tab layers among the paper's children. The tab buttons are children of the screen
// instead, so their z of 20 is measured against the paper's 1, not against this.
constexpr int kTabZ = 2;
constexpr int kTabButtonZ = 20;
constexpr float kRunLabelWidth = 520.0f;
constexpr float kTallRankRowHeight = 105.0f;
constexpr float kRankRowHeight = 85.0f;
// The run picture's height (RunPicture) and the room between two of them.
constexpr float kRankRowPictureHeight = 96.0f;
constexpr float kRankRowGap = 4.0f;
// Inside the paper's torn margin.
constexpr float kRankNumberX = 30.0f;
constexpr float kTitleFontSize = 48.0f;
constexpr float kRankNumberFontSize = 60.0f;
constexpr float kRankTextFontSize = 36.0f;
constexpr float kHeaderCountFontSize = 30.0f;
// How foodBtnCallback finds a button's "new" picture again, since no pointer to it is kept.
constexpr int kNewMarkTag = 100;
constexpr float kNoShowMarkScale = 0.4f;

// A layer placed by its bottom-left corner.
engine::RefPtr<engine::Layer> makeLayer(const engine::Size& size, const engine::Vec2& position) {
  auto layer = engine::Layer::create();
  layer->setContentSize(size);
  layer->setPosition(position);
  return layer;
}

// A vertical scroll view that bounces and shows no bar, reporting to the screen.
engine::RefPtr<engine::ScrollView> makeList(const engine::Size& viewSize, float innerHeight,
                                            const engine::Vec2& topCentre, RecordScene* screen) {
  auto list = engine::ScrollView::create(viewSize);
  list->setDirection(engine::ScrollView::Direction::Vertical);
  list->setInnerContainerSize({viewSize.width, innerHeight});
  list->setAnchorPoint({0.5f, 1.0f});
  list->setPosition(topCentre);
  list->setBounceEnabled(true);
  list->setScrollBarEnabled(false);
  // The listener holds a plain pointer, so the list must not outlive the screen; both callers put
  // it under one of the screen's own layers.
  list->setEventListener([screen](engine::ScrollView* view, engine::ScrollView::EventType type) {
    screen->scrollViewCallback(view, type);
  });
  return list;
}

// The vertical box that holds a list's rows, its top at the top of the list's inner area.
engine::VBox* addRowBox(engine::ScrollView& list, float innerHeight) {
  auto rows = engine::VBox::create({list.getViewSize().width, innerHeight});
  rows->setAnchorPoint({0.5f, 1.0f});
  // A list shorter than its view must still start at the top: three runs are 300 high in a view of
  // 640, so the box's top goes to 640. With ten runs it goes to 1000, the top of the scrolled
  // area.
  rows->setPosition({list.getViewSize().width / 2, std::max(list.getViewSize().height, innerHeight)});
  return list.getInnerContainer()->addChild(rows);
}

// A row of a list: a horizontal box of `size`, centred across the list.
engine::RefPtr<engine::HBox> makeRow(const engine::Size& size) {
  auto row = engine::HBox::create(size);
  row->setLayoutParameter({engine::LinearGravity::CenterHorizontal, {}});
  return row;
}

}  // namespace

// The name is more than a label: onKeyReleased finds the buttons it taps by name. `disabled` may
// be empty for a button that is not meant to be switched off; the tab buttons pass their
// "selected" picture there.
engine::RefPtr<engine::Button> makeRecordButton(const std::string& name, const std::string& normal,
                                                const std::string& pressed, const std::string& disabled,
                                                const engine::Vec2& anchor, const engine::Vec2& position,
                                                std::function<void()> callback) {
  auto button = engine::Button::create(normal, pressed, disabled, engine::TextureKind::SpriteFrame);
  button->setName(name);
  button->setAnchorPoint(anchor);
  button->setPosition(position);
  button->setClickEventListener([callback = std::move(callback)](engine::Widget*) { callback(); });
  return button;
}

void playRecordSound(const char* sound) { AudioManager::getInstance()->playSfx(sound); }

engine::RefPtr<engine::Scene> RecordScene::scene() {
  auto scene = engine::Scene::create();
  scene->addChild(RecordScene::create());
  return scene;
}

engine::RefPtr<RecordScene> RecordScene::create() { return engine::createNode<RecordScene>(); }

RecordScene::~RecordScene() {
  // The collection outlives this screen: its links to this grid's no-show marks go with it. A newer record
  // screen may already have linked its own marks, which stay.
  if (!Game::hasInstance()) return;
  // Entries are looked up afresh by their indexes, so the screen stores no collection pointers and
  // an entry that is gone is simply skipped.
  CollectionManager* collections = Game::getInstance()->getCollectionManager();
  for (const LinkedMark& linked : noEatMarks_) {
    Collection* collection = collections->getCollection(linked.categoryIndex, linked.foodIndex);
    // Comparing pointers tells this grid's mark from one that a newer screen has linked to the
    // same food. Without the check, closing the old screen would cut the new one's link.
    if (collection && collection->noEatMark == linked.mark) collection->noEatMark = nullptr;
  }
}

bool RecordScene::init() {
  if (!engine::Layer::init()) return false;
  setKeyboardEnabled(true);
  // Needed before the tabs are built, because createDeathTab reads the taru power count from it
  // and passes it to the food card.
  player = Game::getInstance()->getPlayer();
  for (int id : kHiddenWebViewAds) AdsManager::getInstance()->hideWebViewAds(id);
  checkAdsVideo(0);

  // Has to come first: it creates the paper that the three tabs are attached to, and
  // createDeathTab places its header relative to the record tab's button.
  createFrame();
  createRecordTab(paper_);
  createDeathTab(paper_);
  createRankingTab(paper_);

  // The opening state is set by hand rather than through recordBtnCallback, which would play the
  // button sound. A disabled button marks the current tab and cannot be tapped again.
  recordTabButton_->setEnabled(false);
  collectionTabButton_->setEnabled(true);
  rankingTabButton_->setEnabled(true);
  recordLayer_->setVisible(true);
  collectionLayer_->setVisible(false);
  foodCard_->setVisible(false);
  rankingLayer_->setVisible(false);
  foodCardOpen = false;

  scheduleUpdate();
  // Both checks also run at fixed intervals, every 60 and every 30 seconds, so the video offer can
  // change while the player stays on the screen.
  schedule([this](float dt) { checkAdsVideo(dt); }, kVideoCheckSeconds, "checkAdsVideo");
  schedule([this](float dt) { checkAdsTimer(dt); }, kTimerCheckSeconds, "checkAdsTimer");
  return true;
}

// Everything here is placed from the middle of the screen's top edge, so a taller screen gains its
// extra room at the bottom.
void RecordScene::createFrame() {
  engine::Vec2 c = Game::SCREEN_CENTER;
  float top = Game::SCREEN_SIZE.height;
  addChild(makePicture("bg_home.png", {c.x, top}, {0.5f, 1.0f}), 0);
  paper_ = addChild(makePicture("bg_paper_record.png", {c.x, top - 180}, {0.5f, 1.0f}), 1);

  addChild(makeRecordButton("record.home", "btn_header_home.png", "btn_header_home.png", "", {0, 1}, {c.x - 314, top},
                            [this] { homeBtnCallback(); }),
           1);
  // Created without pictures, because they depend on whether sound is on; showSoundButton supplies
  // them just below and again after each switch.
  soundButton_ = addChild(
      makeRecordButton("record.sound", "", "", "", {1, 1}, {c.x + 314, top}, [this] { soundBtnCallback(); }), 1);
  showSoundButton(AudioManager::getInstance()->getAudio());

  recordTabButton_ =
      addChild(makeRecordButton("record.tab.record", localizedName("btn_record_off.png"),
                                localizedName("btn_record_on.png"), localizedName("btn_record_record.png"),
                                {0.5f, 0.5f}, {c.x - 200, top - 145}, [this] { recordBtnCallback(); }),
               kTabButtonZ);
  collectionTabButton_ = addChild(makeRecordButton("record.tab.collection", localizedName("btn_dead_off.png"),
                                                   localizedName("btn_dead_on.png"), localizedName("btn_dead.png"),
                                                   {0.5f, 0.5f}, {c.x - 37, top - 145}, [this] { deathBtnCallback(); }),
                                  kTabButtonZ);
  rankingTabButton_ = addChild(makeRecordButton("record.tab.ranking", localizedName("btn_ranking_off.png"),
                                                localizedName("btn_ranking_on.png"), localizedName("btn_ranking.png"),
                                                {0.5f, 0.5f}, {c.x + 170, top - 145}, [this] { rankingBtnCallback(); }),
                               kTabButtonZ);
}

void RecordScene::showSoundButton(bool soundOn) {
  const char* picture = soundSwitchPicture(soundOn);
  soundButton_->loadTextures(picture, picture, "", engine::TextureKind::SpriteFrame);
}

// The layer's top edge sits 30 below the paper's top. On a tall screen it also ends 30 above the
// paper's bottom; on others it is 640 high whatever the paper's size.
void RecordScene::createRecordTab(engine::Sprite* paper) {
  engine::Size paperSize = paper->getContentSize();
  float height = Game::isTallScreenSize() ? paperSize.height - 60 : 640;
  recordLayer_ = paper->addChild(makeLayer({paperSize.width, height}, {0, paperSize.height - height - 30}), kTabZ);

  std::vector<Record> runs = Game::getInstance()->getRecordManager()->getCanReadRecord();
  std::reverse(runs.begin(), runs.end());  // oldest of them at the top
  float innerHeight = kRunRowHeight * static_cast<float>(runs.size());
  auto* list =
      recordLayer_->addChild(makeList({paperSize.width, height}, innerHeight, {paperSize.width / 2, height}, this));
  list->setName("record.runs");
  engine::VBox* rows = addRowBox(*list, innerHeight);
  for (const Record& run : runs) {
    auto* row = rows->addChild(makeRow({kRunLabelWidth, kRunRowHeight}));
    // The boxes lay out the fixed-size cell, and the picture is centred inside it by hand, so the
    // picture's own size does not affect the spacing of the rows.
    auto* cell = row->addChild(engine::Widget::create());
    cell->setContentSize({kRunLabelWidth, kRunRowHeight});
    auto picture = run_picture::create(run);
    picture->setPosition({kRunLabelWidth / 2, kRunRowHeight / 2});
    cell->addChild(picture);
  }
  // The last argument tells whether the runs overflow the view: at a height of 640, six runs (600)
  // fit and seven (700) do not.
  scroll_arrows::add(*recordLayer_, height, innerHeight > height);
}

// Unlike the other two tabs this one has no scroll view: at most kBestRunCount rows are asked for
// and they are laid out at fixed places.
void RecordScene::createRankingTab(engine::Sprite* paper) {
  engine::Size paperSize = paper->getContentSize();
  bool tall = Game::isTallScreenSize();
  float height = tall ? paperSize.height - 20 : 680;
  rankingLayer_ = paper->addChild(makeLayer({paperSize.width, height}, {0, paperSize.height - height}), kTabZ);
  rankingLayer_->addChild(makeGameLabel(LocalizedString("TEXT_BEST", ""), kTitleFontSize, engine::Color3B::BLACK,
                                        {0.5f, 0.5f}, {paperSize.width / 2, height - 105}));

  float rowHeight = tall ? kTallRankRowHeight : kRankRowHeight;
  auto rows = engine::VBox::create({paperSize.width, height});
  rows->setName("record.bestRuns");
  rows->setAnchorPoint({0.5f, 1.0f});
  // The box's top works out at 120 below the layer's top on a tall screen (150 - 105 + 75) and 140
  // below it on a short one (150 - 85 + 75).
  rows->setPosition({paperSize.width / 2, height - 150 + rowHeight - 75});
  // A short screen's rows are still as high as a run's picture, so the pictures do not overlap.
  const float cellHeight = std::max(rowHeight, kRankRowPictureHeight + kRankRowGap);
  int rank = 1;
  for (const Record& run : Game::getInstance()->getRecordManager()->getBestRecord(kBestRunCount)) {
    auto* cell = rows->addChild(engine::Widget::create());
    cell->setContentSize({paperSize.width, cellHeight});
    cell->addChild(makeGameLabel(formatted("%d.", rank++), kRankNumberFontSize, engine::Color3B::BLACK, {0, 0.5f},
                                 {kRankNumberX, cellHeight / 2}));
    auto picture = run_picture::create(run);
    picture->setAnchorPoint({1, 0.5f});
    picture->setPosition({paperSize.width - 15, cellHeight / 2});
    cell->addChild(picture);
  }
  rankingLayer_->addChild(rows);

  rankingLayer_->addChild(makeRecordButton("record.onlineRanking", localizedName("btn_online_ranking_off.png"),
                                           localizedName("btn_online_ranking_on.png"), "", {0.5f, 0},
                                           {paperSize.width / 2, 10}, [this] { allRankingBtnCallback(); }));
}

// Builds more than the grid: the count header and the video button's layer are children of the
// screen, not of the collection layer, so hiding that layer does not hide them. Every handler that
// shows or hides the collection has to switch all three.
void RecordScene::createDeathTab(engine::Sprite* paper) {
  engine::Size paperSize = paper->getContentSize();
  float height = Game::isTallScreenSize() ? paperSize.height - 60 : 640;
  engine::Size overPaper(paperSize.width, paperSize.height - 60);

  taruPowerHeader_ = addChild(makeLayer(overPaper, {0, 30}), kOverScreenZ);
  // The tab button's position is in screen coordinates and this layer starts 30 up, so the sign's
  // top edge ends up 73 below the button's centre, not 103.
  auto* sign = taruPowerHeader_->addChild(makePicture(localizedName("turupwr_clct_off.png"),
                                                      recordTabButton_->getPosition() - engine::Vec2(80, 103), {0, 1}));
  headerCount_ = taruPowerHeader_->addChild(makeGameLabel(formatted("%i", player->anotherFoodCount),
                                                          kHeaderCountFontSize, engine::Color3B::BLACK, {0, 0.5f},
                                                          sign->getPosition() + engine::Vec2(320, -40)));
  headerCount_->setName("record.taruPower");
  taruPowerHeader_->setVisible(false);
  collectionTabShown = false;

  videoButtonLayer_ = addChild(makeLayer(overPaper, {0, 30}), kOverScreenZ);
  videoButtonLayer_->setVisible(false);

  collectionLayer_ = paper->addChild(makeLayer({paperSize.width, height}, {0, paperSize.height - height - 30}), kTabZ);
  createGrid(*collectionLayer_, height);

  // The card gets the screen as the parent for its dialogs and two callbacks into it. After a
  // count change loadFoodCount refreshes the header and then writes the same number back into the
  // card's dialogs.
  foodCard_ = paper->addChild(
      FoodCard::create(
          {paperSize.width, height}, *this, *player, [this] { foodCloseBtnCallback(); }, [this] { loadFoodCount(); }),
      kTabZ);
  foodCard_->setPosition({0, paperSize.height - height - 30});
  foodCardOpen = false;

  createRewardDialog();

  // The clock is read once for both values, so the minute and the day cannot come from different
  // sides of midnight.
  std::tm now = engine::Clock::localNow();
  int minute = MovieTimer::minuteOf(now);
  // Today's day in memory only: a watch before today no longer clears the timer on this screen.
  player->movieTimerDay = MovieTimer::dayOf(now);
  engine::logDebug("Movie Timer Check: targetMinsRecondScene:%i, currentMins:%i, hourNow:%i, tm_min:%i, tm_yday:%i",
                   player->movieTimer, minute, now.tm_hour % 24, now.tm_min, now.tm_yday);
  checkAdsVideo(0);
  createVideoButtonLayer();
}

// Foods of all categories run on in one grid, with no new row at a category's start. Each food
// takes a cell even when it has no button, so its place depends only on its position in the food
// list.
void RecordScene::createGrid(engine::Node& layer, float height) {
  float width = layer.getContentSize().width;
  std::vector<Food> categories = Game::getInstance()->getFoodManager()->getAllFoods();
  CollectionManager* collections = Game::getInstance()->getCollectionManager();
  bool cheat = Game::getInstance()->isCheatMode();
  int foodCount = 0;
  for (const Food& category : categories) foodCount += static_cast<int>(category.foods.size());
  // Rounds up so that a part-filled last row counts: 12 foods give (12 + 4) / 5 = 3 rows, 10 give
  // 2, and none give 0.
  int rowCount = (foodCount + kGridColumns - 1) / kGridColumns;
  float innerHeight = kGridCellSize * static_cast<float>(rowCount);

  auto* grid = layer.addChild(makeList({width, height - 100}, innerHeight, {width / 2, height - 110}, this));
  grid->setName("record.grid");
  engine::VBox* rows = addRowBox(*grid, innerHeight);
  engine::HBox* row = nullptr;
  int index = 0;
  for (size_t c = 0; c < categories.size(); ++c) {
    for (size_t f = 0; f < categories[c].foods.size(); ++f, ++index) {
      // The running index starts at 0, so the first food always creates a row before `row` is
      // used. It is advanced in the loop header, which means the `continue`s below still count
      // their cell.
      if (index % kGridColumns == 0) row = rows->addChild(makeRow({kGridCellSize * kGridColumns, kGridCellSize}));
      auto* cell = row->addChild(engine::Widget::create());
      cell->setContentSize({kGridCellSize, kGridCellSize});
      engine::Vec2 middle(kGridCellSize / 2, kGridCellSize / 2);
      int categoryIndex = static_cast<int>(c);
      int foodIndex = static_cast<int>(f);
      Collection* collection = collections->getCollection(categoryIndex, foodIndex);
      // Leaves the empty cell in place, so the foods after it do not move up.
      if (!collection) continue;
      // Drops a link that an earlier record screen may have left. It is done before the unlock
      // test, so a food shown without a button ends up with no link at all.
      collection->noEatMark = nullptr;
      // A locked food gets a plain picture and no listener, so foodBtnCallback cannot be reached
      // for it. Cheat mode gives it a button like the rest.
      if (!collection->isUnlock() && !cheat) {
        cell->addChild(makePicture("clct_icon/clct_00_000.png", middle));
        continue;
      }
      // The loops count from 0 and the picture numbers from 1, so the first food of the first
      // category is asked for as 1, 1.
      const std::string number = foodPictureNumber(categoryIndex + 1, foodIndex + 1);
      auto button =
          engine::Button::create("clct_icon/clct_" + number + ".png", "clct_icon_on/clct_" + number + "_on.png", "",
                                 engine::TextureKind::SpriteFrame);
      // The button owns its listener, so capturing the counted pointer would make the button keep
      // itself alive; a plain one is enough.
      engine::Button* tapped = button.get();
      button->setName("record.food." + std::to_string(categoryIndex) + "." + std::to_string(foodIndex));
      button->setPosition(middle);
      button->setClickEventListener([this, tapped, categoryIndex, foodIndex](engine::Widget*) {
        foodBtnCallback(tapped, categoryIndex, foodIndex);
      });
      float buttonHeight = button->getContentSize().height;
      auto* newMark = button->addChild(makePicture("new.png", {0, buttonHeight}, {0, 1}), 0, kNewMarkTag);
      newMark->setVisible(collection->isNew());
      auto* noShow =
          button->addChild(makePicture(localizedName("no_show_sign_.png"), {0, buttonHeight - 37}, {0, 0.5f}));
      noShow->setScale(kNoShowMarkScale);
      noShow->setVisible(collection->toggledNoEat());
      // The entry gets the mark so that it can be reached from outside this screen, and the list
      // below remembers which links the destructor has to undo.
      collection->noEatMark = noShow;
      noEatMarks_.push_back({categoryIndex, foodIndex, noShow});
      cell->addChild(button);
    }
  }
  scroll_arrows::add(layer, height - 110, innerHeight > height);
}

// The counterpart of onExitTransitionDidStart: whatever is started or registered here has to be
// stopped or cleared there, above all the two listeners, which are given this screen's own
// pointer.
void RecordScene::onEnterTransitionDidFinish() {
  engine::Layer::onEnterTransitionDidFinish();
  AudioManager::getInstance()->playBgm(kRecordMusic);
  AdsManager::getInstance()->showBanner(true);
  AdsManager::getInstance()->showWebViewAds(this, kTopWebViewAd);
  Game::getInstance()->setGameCenterListener(this);
  AdsManager::getInstance()->setAdsVideoListener(this);
}

void RecordScene::onExitTransitionDidStart() {
  engine::Layer::onExitTransitionDidStart();
  AudioManager::getInstance()->stopBgm();
  AdsManager::getInstance()->hideBanner(true);
  AdsManager::getInstance()->hideWebViewAds(true);
  Game::getInstance()->setGameCenterListener(nullptr);
  // Clearing both listeners keeps later leaderboard and video events from reaching a screen that
  // is on its way out.
  AdsManager::getInstance()->setAdsVideoListener(nullptr);
}

void RecordScene::update(float dt) { AdsManager::getInstance()->update(dt, this); }

// Only plays the sound and leaves exactly the current tab's button disabled; the caller switches
// the layers.
void RecordScene::showTab(engine::Button* current) {
  playRecordSound(kButtonSound);
  for (engine::Button* tab : {recordTabButton_, collectionTabButton_, rankingTabButton_})
    tab->setEnabled(tab != current);
}

// Also closes an open food card, because the tab buttons can be tapped while it shows.
// videoButtonShown is left alone, so the offer comes back with the collection.
void RecordScene::hideCollection() {
  collectionLayer_->setVisible(false);
  taruPowerHeader_->setVisible(false);
  foodCard_->setVisible(false);
  videoButtonLayer_->setVisible(false);
  collectionTabShown = false;
  foodCardOpen = false;
}

void RecordScene::recordBtnCallback() {
  showTab(recordTabButton_);
  hideCollection();
  rankingLayer_->setVisible(false);
  recordLayer_->setVisible(true);
}

void RecordScene::rankingBtnCallback() {
  showTab(rankingTabButton_);
  hideCollection();
  recordLayer_->setVisible(false);
  rankingLayer_->setVisible(true);
}

void RecordScene::deathBtnCallback() {
  showTab(collectionTabButton_);
  // The header's text is a copy and may be out of date, so it is rewritten before it is shown.
  loadFoodCount();
  recordLayer_->setVisible(false);
  rankingLayer_->setVisible(false);
  collectionLayer_->setVisible(true);
  taruPowerHeader_->setVisible(true);
  collectionTabShown = true;
  // Run at once instead of waiting up to 30 seconds for the scheduled call, and before
  // videoButtonShown is read on the next line.
  checkAdsTimer(0);
  videoButtonLayer_->setVisible(videoButtonShown);
}

void RecordScene::homeBtnCallback() {
  playRecordSound(kButtonSound);
  fadeToScene(HomeScene::scene());
}

// The switch's result is the new sound state, which picks the picture; the record music is passed
// along as this screen's track.
void RecordScene::soundBtnCallback() { showSoundButton(switchSound(kRecordMusic)); }

void RecordScene::allRankingBtnCallback() {
  playRecordSound(kButtonSound);
  Game::getInstance()->showLeaderboard(Game::kLeaderboardName, false);
}

void RecordScene::scrollViewCallback(engine::ScrollView* view, engine::ScrollView::EventType type) {
  scroll_arrows::follow(view, type);
}

void RecordScene::loadFoodCount() {
  headerCount_->setString(formatted("%i", player->anotherFoodCount));
  foodCard_->showCount(player->anotherFoodCount);
}

// Reached only from buttons that createGrid made for an existing entry, which is why the
// collection pointer is used without a check.
void RecordScene::foodBtnCallback(engine::Button* button, int categoryIndex, int foodIndex) {
  playRecordSound(kButtonSound);
  const FoodInfo& food = Game::getInstance()->getFoodManager()->getFood(categoryIndex, foodIndex);
  Collection* collection = Game::getInstance()->getCollectionManager()->getCollection(categoryIndex, foodIndex);
  // Cleared first, so that the mark, whose visibility is read back from the entry, disappears with
  // this tap.
  collection->setNew(false);
  button->getChildByTag(kNewMarkTag)->setVisible(collection->isNew());
  foodCard_->open(categoryIndex, foodIndex, food, *collection, Game::getInstance()->isCheatMode());

  // The card takes the grid's place within the same tab: the collection's button stays disabled,
  // yet collectionTabShown is false until the card closes.
  collectionLayer_->setVisible(false);
  taruPowerHeader_->setVisible(false);
  videoButtonLayer_->setVisible(false);
  collectionTabShown = false;
  foodCard_->setVisible(true);
  foodCardOpen = true;
}

// Reverses what foodBtnCallback hid. The video button returns in its last known state, without a
// new timer check.
void RecordScene::foodCloseBtnCallback() {
  playRecordSound(kButtonSound);
  loadFoodCount();
  foodCard_->setVisible(false);
  collectionLayer_->setVisible(true);
  foodCardOpen = false;
  taruPowerHeader_->setVisible(true);
  collectionTabShown = true;
  videoButtonLayer_->setVisible(videoButtonShown);
  foodCard_->hideSwitchOffOk();
}

// The listener interface requires this and the other empty handlers; of its events only the
// retrieved rank changes what the screen shows.
void RecordScene::onGameCenterConnectionStatusChanged(int) {}

void RecordScene::onGameCenterScoreRetrieved(const std::string&, int, int, int64_t) {}

void RecordScene::onGameCenterRankRetrieved(const std::string&, int rank) {
  float width = rankingLayer_->getContentSize().width;
  float height = rankingLayer_->getContentSize().height;
  // Added to the ranking layer, so an answer that arrives while another tab is open stays hidden
  // until the ranking is shown.
  rankingLayer_->addChild(
      makeGameLabel(fillTemplate(LocalizedString("TEXT_CURRENT_RANK", ""), {Game::getDecimalString(rank)}),
                    kRankTextFontSize, engine::Color3B::BLACK, {1, 1}, {width - 15, height - 35}));
}

void RecordScene::onGameCenterIncrementalAchievementUnlocked(const std::string&) {}

void RecordScene::onGameCenterAchievementUnlocked(const std::string&, bool) {}

void RecordScene::onKeyReleased(engine::KeyCode key) {
  if (key != engine::KeyCode::Back) return;
  // The order is the priority: dialogs lie above the card, and the card above the tabs. The home
  // button comes last because it stays visible throughout; placed earlier, it would leave the
  // screen while a dialog was still open.
  engine::tapShownNamed(*engine::Director::getInstance()->getRunningScene(),
                        {"record.rewardDialog.ok", "record.videoDialog.cancel", "record.switchOff.cancel",
                         "record.switchOn.cancel", "record.card.back", "record.home"});
}
