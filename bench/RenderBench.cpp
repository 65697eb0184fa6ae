// The SDL backend drawing offscreen with SDL's software renderer, the slowest way it
// draws. A full frame of a busy page (busyPage: a full-screen background, 60 sprites
// from the real sheets, 60 labels, layers and a clip) at 640 × 960: goal a median under
// 8 ms, half a 60 fps frame. Loading the sixteen sheets the splash preloads from
// assets/artworks (inflating and decoding every texture): reported, no goal.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bench/SplashSheetsLoad.h"
#include "engine/assets/SpriteSheet.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/ClippingRectangleNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/kit/TempFolder.h"

namespace {

using engine::Director;
using engine::RefPtr;

constexpr int kWidth = 640;
constexpr int kHeight = 960;
constexpr int kSprites = 60;  // and as many labels
constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr const char* kFont = "fonts/JK_Gothic_M.ttf";
const char* const kTexts[] = {"ホワイトアスパラガス",    "123日目", "タルパワー",   "食べる",   "食べない",
                              "全国ランキング：1,234位", "Day 42",  "さまよう旅人", "スタミナ", "満腹度"};

// The build's generated assets (the font) and the repository's assets (the sheets).
void useAssets() {
  engine::setLogMuted(true);
  engine::FileUtils* files = engine::FileUtils::getInstance();
  files->setAssetsRoot(kit::sourceDir() + "/assets");
  files->setGeneratedAssetsRoot(kit::binaryDir() + "/assets");
}

RefPtr<engine::LayerColor> layerAt(const engine::Color4B& color, float x, float y, float width, float height) {
  RefPtr<engine::LayerColor> layer = engine::LayerColor::create(color, width, height);
  layer->setPosition(x, y);
  return layer;
}

// The collection icons of the six food sheets.
std::vector<std::string> iconNames() {
  std::vector<std::string> names;
  for (const char* plist : {"artworks/Food-1.plist", "artworks/Food-2.plist", "artworks/Food-3.plist",
                            "artworks/Food-4.plist", "artworks/Food-5.plist", "artworks/Food-6.plist"}) {
    std::optional<std::string> text = engine::FileUtils::getInstance()->getStringFromFile(plist);
    std::optional<engine::SpriteSheet> sheet = text ? engine::parseSpriteSheet(*text, plist) : std::nullopt;
    if (!sheet) continue;
    for (const engine::SpriteSheetFrame& frame : sheet->frames) {
      if (frame.name.rfind("clct_icon/", 0) == 0) names.push_back(frame.name);
    }
  }
  return names;
}

// Like the record screen's collection tab: a full-screen background, a header band, a
// scrolling window (a clip) onto a grid of 60 food icons with a count under each, a
// tenth of them dimmed as not yet eaten, and a few pictures mirrored. With a window
// opacity below 255 every icon and count is drawn translucent, as in a fade: SDL's
// software renderer then blends each pixel by its slowest path.
RefPtr<engine::Scene> busyPage(const std::vector<std::string>& icons, std::uint8_t windowOpacity) {
  auto scene = engine::Scene::create();
  auto background = engine::Sprite::createWithSpriteFrameName("bg_home.png");
  background->setPosition(kWidth / 2.0f, kHeight / 2.0f);
  scene->addChild(background);
  scene->addChild(layerAt(engine::Color4B(40, 30, 20, 200), 0, kHeight - 120, kWidth, 120));
  auto window = engine::ClippingRectangleNode::create(engine::Rect(20, 100, 600, 700));
  window->setCascadeOpacityEnabled(true);
  window->setOpacity(windowOpacity);
  scene->addChild(window);
  for (int i = 0; i < kSprites; ++i) {
    auto icon = engine::Sprite::createWithSpriteFrameName(icons[static_cast<std::size_t>(i) % icons.size()]);
    float x = 70.0f + static_cast<float>(i % 6) * 100.0f;
    float y = 760.0f - static_cast<float>(i / 6) * 110.0f;
    icon->setPosition(x, y);
    if (i % 10 == 3) icon->setOpacity(128);
    icon->setFlippedX(i % 20 == 7);
    window->addChild(icon);
    auto count = engine::Label::createWithTTF(kTexts[i % 10], kFont, 18.0f + static_cast<float>(i % 3) * 4.0f);
    count->setPosition(x, y - 56.0f);
    if (i % 3 == 0) count->setLetterRangeColor(0, 1, engine::Color3B(255, 0, 0));
    window->addChild(count);
  }
  return scene;
}

void BM_LoadTheSixteenSplashSheets(benchmark::State& state) {
  useAssets();
  auto renderer = engine::SdlRenderer::createOffscreen(kWidth, kHeight);  // decodes pixels while it lives
  for (auto _ : state) {
    state.PauseTiming();
    forgetSplashSheets();
    state.ResumeTiming();
    if (!loadSplashSheets(SheetPixels::Required)) {
      state.SkipWithError("the sheets in assets/artworks did not load; run the asset generator (tools/art)");
      break;
    }
  }
  forgetSplashSheets();
}
BENCHMARK(BM_LoadTheSixteenSplashSheets)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);

void BM_FullFrameOfABusyPageInSoftware(benchmark::State& state) {
  useAssets();
  Director* director = Director::getInstance();
  director->reset();
  auto view = engine::GLView::create("bench");
  view->setFrameSize(engine::Size(kWidth, kHeight));
  view->setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::FixedWidth);
  director->setOpenGLView(view);
  director->setRenderer(engine::SdlRenderer::createOffscreen(kWidth, kHeight));
  if (!loadSplashSheets(SheetPixels::Required)) {
    state.SkipWithError("the sheets in assets/artworks did not load; run the asset generator (tools/art)");
    return;
  }
  std::vector<std::string> icons = iconNames();
  if (icons.empty()) {
    state.SkipWithError("no collection icons in the food sheets of assets/artworks");
    return;
  }
  director->runWithScene(busyPage(icons, static_cast<std::uint8_t>(state.range(0))));
  director->step(kFrameSeconds);  // uploads the textures and renders the texts once
  for (auto _ : state) director->step(kFrameSeconds);
  director->reset();
  forgetSplashSheets();
}
// The argument is the window's opacity: 255 as the page stands, 128 halfway through a fade.
BENCHMARK(BM_FullFrameOfABusyPageInSoftware)->Arg(255)->Arg(128)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace
