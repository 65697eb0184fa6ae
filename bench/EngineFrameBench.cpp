// One frame of the engine on a screen as busy as the collection grid: a few hundred
// nodes, dozens of running actions and a touch listener per button. The goal is a
// frame far below the 16 ms a 60 fps loop allows, leaving it to the game and drawing.
#include <benchmark/benchmark.h>

#include "engine/action/Animate.h"
#include "engine/action/Fade.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/director/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Director;
using engine::Node;

constexpr int kCells = 200;
constexpr int kAnimatedCells = 40;

void setUpGrid() {
  Director* director = Director::getInstance();
  director->reset();
  auto view = engine::GLView::create("bench");
  view->setFrameSize(engine::Size(1080, 1920));
  view->setDesignResolutionSize(640, 960, engine::ResolutionPolicy::FixedWidth);
  director->setOpenGLView(view);
  auto scene = engine::Scene::create();
  auto grid = Node::create();
  grid->setCascadeOpacityEnabled(true);
  scene->addChild(grid);
  for (int i = 0; i < kCells; ++i) {
    auto cell = engine::LayerColor::create(engine::Color4B(200, 200, 200, 255), 100, 100);
    cell->setPosition(static_cast<float>(i % 5) * 120.0f, static_cast<float>(i / 5) * 110.0f);
    cell->addChild(Node::create(), 1, 100);
    cell->addChild(Node::create(), 2, 101);
    engine::TouchListener listener;
    listener.swallowTouches = true;
    listener.onTouchBegan = [](const engine::Touch&) { return false; };
    director->getEventDispatcher()->addTouchListener(listener, cell.get());
    if (i < kAnimatedCells) {
      cell->runAction(engine::RepeatForever::create(
          engine::Sequence::create(engine::FadeTo::create(0.5f, 100), engine::FadeTo::create(0.5f, 255))));
    }
    grid->addChild(cell, i % 3);
  }
  director->runWithScene(scene);
  director->step(1.0f / 60.0f);
}

void BM_FrameOfABusyScreen(benchmark::State& state) {
  setUpGrid();
  for (auto _ : state) Director::getInstance()->step(1.0f / 60.0f);
  Director::getInstance()->reset();
}
BENCHMARK(BM_FrameOfABusyScreen)->Unit(benchmark::kMicrosecond);

void BM_TapOnABusyScreen(benchmark::State& state) {
  setUpGrid();
  engine::EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
  for (auto _ : state) {
    dispatcher->touchesBegan({{0, engine::Vec2(300, 400)}});
    dispatcher->touchesEnded({{0, engine::Vec2(300, 400)}});
  }
  Director::getInstance()->reset();
}
BENCHMARK(BM_TapOnABusyScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
