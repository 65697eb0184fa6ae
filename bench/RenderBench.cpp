// The SDL backend drawing offscreen with SDL's software renderer, the slowest way it
// draws. A full frame of a busy page (a full-screen background, 60 sprites from the
// real sheets, 60 labels, a few layers and a clip) at 640 × 960: goal a median under
// 8 ms, half a 60 fps frame. Loading the sixteen sheets the splash preloads from
// assets/artworks (inflating and decoding every texture): reported, no goal.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/SpriteSheet.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/ClippingRectangleNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "frame/SplashSheets.h"
#include "tests/kit/TempFolder.h"

namespace {

using engine::Director;
using engine::RefPtr;

constexpr int kWidth = 640;
constexpr int kHeight = 960;
constexpr int kSprites = 60;
constexpr int kLabels = 60;
constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr const char* kFont = "fonts/JK_Gothic_M.ttf";
const char* const kTexts[] = {"ホワイトアスパラガス", "123日目", "タルパワー", "食べる", "食べない",
                              "全国ランキング：1,234位", "Day 42", "さまよう旅人", "スタミナ", "満腹度"};

// The build's generated assets (the font) and the repository's assets (the sheets).
void useAssets() {
  engine::setLogMuted(true);
  engine::FileUtils* files = engine::FileUtils::getInstance();
  files->setAssetsRoot(kit::sourceDir() + "/assets");
  files->setGeneratedAssetsRoot(kit::binaryDir() + "/assets");
}

bool loadSplashSheets() {
  bool loaded = true;
  for (const SplashSheet& sheet : kSplashSheets) {
    loaded = engine::TextureCache::getInstance()->addImage(sheet.texture) != nullptr && loaded;
    loaded = engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet.frames) && loaded;
  }
  return loaded;
}

void forgetSheets() {
  engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
  engine::TextureCache::getInstance()->removeAllTextures();
}

std::vector<std::string> frameNames(const char* plist) {
  std::vector<std::string> names;
  std::optional<std::string> text = engine::FileUtils::getInstance()->getStringFromFile(plist);
  std::optional<engine::SpriteSheet> sheet = text ? engine::parseSpriteSheet(*text, plist) : std::nullopt;
  if (sheet) {
    for (const engine::SpriteSheetFrame& frame : sheet->frames) names.push_back(frame.name);
  }
  return names;
}

RefPtr<engine::Scene> busyPage() {
  auto scene = engine::Scene::create();
  auto background = engine::Sprite::createWithSpriteFrameName("bg_home.png");
  background->setPosition(kWidth / 2.0f, kHeight / 2.0f);
  scene->addChild(background);
  scene->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 96), kWidth, 200));

  std::vector<std::string> foods = frameNames("artworks/Food-1.plist");
  std::vector<std::string> screens = frameNames("artworks/Game-1.plist");
  auto clip = engine::ClippingRectangleNode::create(engine::Rect(20, 200, 600, 560));
  scene->addChild(clip);
  for (int i = 0; i < kSprites && !foods.empty() && !screens.empty(); ++i) {
    const std::string& name = i % 3 == 0 ? screens[i % screens.size()] : foods[i % foods.size()];
    auto sprite = engine::Sprite::createWithSpriteFrameName(name);
    sprite->setPosition(40.0f + static_cast<float>(i % 6) * 110.0f, 120.0f + static_cast<float>(i / 6) * 82.0f);
    sprite->setScale(0.5f);
    sprite->setFlippedX(i % 4 == 1);
    if (i % 5 == 2) sprite->setOpacity(160);
    if (i < kSprites / 2) {
      clip->addChild(sprite);
    } else {
      scene->addChild(sprite);
    }
  }
  for (int i = 0; i < kLabels; ++i) {
    auto label = engine::Label::createWithTTF(kTexts[i % 10], kFont, 20.0f + static_cast<float>(i % 4) * 6.0f);
    label->setPosition(90.0f + static_cast<float>(i % 4) * 150.0f, 40.0f + static_cast<float>(i / 4) * 60.0f);
    if (i % 3 == 0) label->setLetterRangeColor(0, 1, engine::Color3B(255, 0, 0));
    scene->addChild(label);
  }
  return scene;
}

void BM_LoadTheSixteenSplashSheets(benchmark::State& state) {
  useAssets();
  auto renderer = engine::SdlRenderer::createOffscreen(kWidth, kHeight);  // decodes pixels while it lives
  for (auto _ : state) {
    state.PauseTiming();
    forgetSheets();
    state.ResumeTiming();
    if (!loadSplashSheets()) {
      state.SkipWithError("the sheets in assets/artworks did not load; run the asset generator (tools/art)");
      break;
    }
  }
  forgetSheets();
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
  if (!loadSplashSheets()) {
    state.SkipWithError("the sheets in assets/artworks did not load; run the asset generator (tools/art)");
    return;
  }
  director->runWithScene(busyPage());
  director->step(kFrameSeconds);  // uploads the textures and renders the texts once
  for (auto _ : state) director->step(kFrameSeconds);
  director->reset();
  forgetSheets();
}
BENCHMARK(BM_FullFrameOfABusyPageInSoftware)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace
