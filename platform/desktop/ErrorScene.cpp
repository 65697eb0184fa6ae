/*
 * Lays out a fixed screen, a title over a wrapped message on a dark red ground, and runs it as the
 * app's scene. The message is handed from the delegate to the scene and kept there until init()
 * turns it into a label.
 */
#include "platform/desktop/ErrorScene.h"

#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "frame/GameFont.h"
#include "frame/launch/AppDelegate.h"

namespace {
constexpr engine::Color4B kBackground(70, 20, 20, 255);
constexpr engine::Color4B kText(245, 235, 235, 255);
constexpr float kTitleSize = 36.0f;
constexpr float kTextSize = 24.0f;
constexpr float kTextWidth = 560.0f;
}  // namespace

engine::RefPtr<engine::Scene> ErrorScene::scene(const std::string& message) {
  engine::RefPtr<engine::Scene> scene = engine::Scene::create();
  scene->addChild(engine::createNode<ErrorScene>(message));
  return scene;
}

bool ErrorScene::init() {
  if (!Layer::init()) return false;
  // Read after Layer::init(), as the positions below are shares of this size.
  engine::Size screen = getContentSize();
  addChild(engine::LayerColor::create(kBackground, screen.width, screen.height));
  auto title = engine::Label::createWithTTF("mirelo4 cannot start", kGameFont, kTitleSize);
  title->setTextColor(kText);
  title->setPosition(screen.width / 2, screen.height * 0.7f);
  title->setName("errorTitle");
  addChild(title);
  // The width is fixed at 560 and the height left at 0, so a long message wraps instead of running
  // past the edges.
  auto message = engine::Label::createWithTTF(message_, kGameFont, kTextSize, engine::Size(kTextWidth, 0.0f),
                                              engine::TextHAlignment::LEFT);
  message->setTextColor(kText);
  message->setPosition(screen.width / 2, screen.height * 0.45f);
  message->setName("errorMessage");
  addChild(message);
  return true;
}

bool ErrorDelegate::applicationDidFinishLaunching() {
  engine::Director* director = engine::Director::getInstance();
  // The design resolution comes before the scene, whose layout is measured once, in init().
  AppDelegate::setDesignResolution(*director->getOpenGLView());
  director->runWithScene(ErrorScene::scene(message_));
  return true;
}
