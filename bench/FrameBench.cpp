// One frame (the director's step: updates, actions and the draw into the null renderer)
// of a screen like the record screen's full collection tab: a scroll view holding a
// column of rows of 600 buttons, each with two marks and a label. Its floor, in the same
// run: the same screen holding only the 35 buttons in view. Goal: floor_ratio at most 2.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "bench/FloorRatio.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/HBox.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/VBox.h"
#include "tests/kit/BlankFrames.h"
#include "tests/kit/TempFolder.h"

namespace {

using engine::Director;
using engine::RefPtr;
using engine::Size;
using engine::Vec2;

constexpr int kButtons = 600;
// The rows the scroll view shows, whole or in part, at the top of its content.
constexpr int kButtonsInView = 35;
constexpr int kPerRow = 5;
constexpr float kCell = 100.0f;
constexpr Size kView(600.0f, 540.0f);
constexpr float kFrameSeconds = 1.0f / 60.0f;

long clicks = 0;

RefPtr<engine::Widget> cellWithButton(int index) {
  auto cell = engine::Widget::create();
  cell->setContentSize(Size(kCell, kCell));
  auto button = engine::Button::create("clct_icon/clct_01_001.png", "clct_icon_on/clct_01_001_on.png", "",
                                       engine::TextureKind::SpriteFrame);
  button->setPosition(Vec2(kCell / 2.0f, kCell / 2.0f));
  float height = button->getContentSize().height;
  auto isNew = engine::Sprite::createWithSpriteFrameName("new.png");
  isNew->setAnchorPoint(Vec2(0.0f, 1.0f));
  isNew->setPosition(Vec2(0.0f, height));
  button->addChild(isNew, 0, 100);
  auto switchedOff = engine::Sprite::createWithSpriteFrameName("no_show_sign_.png");
  switchedOff->setAnchorPoint(Vec2(0.0f, 0.5f));
  switchedOff->setScale(0.4f);
  switchedOff->setPosition(Vec2(0.0f, height - 37.0f));
  button->addChild(switchedOff);
  char number[16];
  std::snprintf(number, sizeof number, "No.%03d", index + 1);
  auto label = engine::Label::createWithTTF(number, "fonts/JK_Gothic_M.ttf", 18);
  label->setPosition(Vec2(kCell / 2.0f, 8.0f));
  button->addChild(label);
  button->setClickEventListener([](engine::Widget*) { ++clicks; });
  cell->addChild(button);
  return cell;
}

kit::BlankFrames collectionFrames() {
  return {{"clct_icon/clct_01_001.png", {90, 90}},
          {"clct_icon_on/clct_01_001_on.png", {90, 90}},
          {"new.png", {40, 24}},
          {"no_show_sign_.png", {120, 60}}};
}

// The grid's first `buttons` buttons in a scroll view sized for all kButtons.
RefPtr<engine::Scene> collectionScreen(int buttons) {
  auto scene = engine::Scene::create();
  auto view = engine::ScrollView::create(kView);
  int rows = (kButtons + kPerRow - 1) / kPerRow;
  Size inner(kView.width, kCell * static_cast<float>(rows));
  view->setAnchorPoint(Vec2(0.5f, 1.0f));
  view->setPosition(Vec2(320.0f, 800.0f));
  view->setInnerContainerSize(inner);
  view->setBounceEnabled(true);
  view->setScrollBarEnabled(false);
  auto column = engine::VBox::create(inner);
  column->setAnchorPoint(Vec2(0.5f, 1.0f));
  column->setPosition(Vec2(inner.width / 2.0f, inner.height));
  for (int row = 0; row * kPerRow < buttons; ++row) {
    auto line = engine::HBox::create(Size(kCell * kPerRow, kCell));
    line->setLayoutParameter({engine::LinearGravity::CenterHorizontal, {}});
    for (int i = row * kPerRow; i < buttons && i < (row + 1) * kPerRow; ++i) line->addChild(cellWithButton(i));
    column->addChild(line);
  }
  view->getInnerContainer()->addChild(column);
  scene->addChild(view);
  return scene;
}

// The engine booted headless with the collection screen of `buttons` buttons running and drawn once.
void startCollectionScreen(int buttons) {
  engine::setLogMuted(true);
  engine::FileUtils* files = engine::FileUtils::getInstance();
  files->setAssetsRoot(kit::sourceDir() + "/assets");
  files->setGeneratedAssetsRoot(kit::binaryDir() + "/assets");
  Director* director = Director::getInstance();
  director->reset();
  auto glView = engine::GLView::create("bench");
  glView->setFrameSize(Size(1080, 1920));
  glView->setDesignResolutionSize(640, 960, engine::ResolutionPolicy::FixedWidth);
  director->setOpenGLView(glView);
  director->runWithScene(collectionScreen(buttons));
  director->step(kFrameSeconds);
}

void stopCollectionScreen() {
  Director::getInstance()->reset();
  engine::setLogMuted(false);
}

void BM_FrameOfTheFullCollectionScreen(benchmark::State& state) {
  kit::BlankFrames frames = collectionFrames();
  Director* director = Director::getInstance();
  auto step = [director] { director->step(kFrameSeconds); };
  startCollectionScreen(kButtons);
  bench::CallTimes ours;
  for (auto _ : state) state.SetIterationTime(ours.time(step));
  // What one frame drew (text measured with the real font): what is in view, like the floor's.
  auto* drawn = static_cast<engine::NullRenderer*>(director->getRenderer());
  state.counters["quads"] = static_cast<double>(drawn->lastFrame().quads);
  state.counters["texts"] = static_cast<double>(drawn->lastFrame().texts);
  stopCollectionScreen();

  startCollectionScreen(kButtonsInView);
  bench::CallTimes floor;
  for (benchmark::IterationCount i = 0; i < state.iterations(); ++i) floor.time(step);
  drawn = static_cast<engine::NullRenderer*>(director->getRenderer());
  state.counters["floor quads"] = static_cast<double>(drawn->lastFrame().quads);
  state.counters["floor_ratio"] = bench::floorRatio(ours, floor);
  stopCollectionScreen();
}
BENCHMARK(BM_FrameOfTheFullCollectionScreen)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// The grid's buttons front to back, as the dispatcher asks their listeners: the last drawn first.
std::vector<engine::Node*> buttonsFrontToBack(engine::Node* node) {
  std::vector<engine::Node*> buttons;
  std::function<void(engine::Node*)> collect = [&](engine::Node* at) {
    if (dynamic_cast<engine::Button*>(at)) buttons.push_back(at);
    for (const auto& child : at->getChildren()) collect(child.get());
  };
  collect(node);
  std::reverse(buttons.begin(), buttons.end());
  return buttons;
}

// A tap on the top-left button: every button of the grid has a touch listener, asked
// front to back, and the top-left one is asked last. Its floor, in the same run: a plain
// walk over the same buttons front to back, clicking the first whose world box holds the
// point. Goal: floor_ratio at most 2.
void BM_TapOnTheFullCollectionScreen(benchmark::State& state) {
  kit::BlankFrames frames = collectionFrames();
  startCollectionScreen(kButtons);
  engine::EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
  engine::Vec2 firstButton(120.0f, 750.0f);
  bench::CallTimes ours;
  for (auto _ : state) {
    state.SetIterationTime(ours.time([&] {
      dispatcher->touchesBegan({{0, firstButton}});
      dispatcher->touchesEnded({{0, firstButton}});
    }));
  }
  // 1 when every tap reached its button.
  state.counters["clicks per tap"] = static_cast<double>(clicks) / static_cast<double>(state.iterations());
  clicks = 0;

  std::vector<engine::Node*> buttons = buttonsFrontToBack(Director::getInstance()->getRunningScene());
  bench::CallTimes floor;
  for (benchmark::IterationCount i = 0; i < state.iterations(); ++i) {
    floor.time([&] {
      for (engine::Node* button : buttons) {
        if (button->getWorldBox().containsPoint(firstButton)) {
          ++clicks;
          break;
        }
      }
    });
  }
  benchmark::DoNotOptimize(clicks);
  clicks = 0;
  state.counters["floor_ratio"] = bench::floorRatio(ours, floor);
  stopCollectionScreen();
}
BENCHMARK(BM_TapOnTheFullCollectionScreen)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace
