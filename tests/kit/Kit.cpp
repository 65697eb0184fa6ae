/*
 * Sets up the engine's shared objects for one test, drives them frame by frame and puts them back
 * afterwards. Time moves only through step(), which hands the director a fixed frame length, while
 * the clock stays at its pinned value. Input is turned from design points into frame pixels and
 * enters through the view, so it takes the route of real touches. Searches walk the running
 * scene's tree from its root.
 */
#include "tests/kit/Kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

#include "engine/base/Clock.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/ShutDown.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Scene.h"
#include "tests/kit/Readback.h"

namespace kit {

using engine::Director;
using engine::Node;
using engine::Vec2;

namespace {

// Adds a node before its children, so a parent comes ahead of its descendants in the result. The
// predicate must not add or remove children, since the loop is iterating over them.
void collect(Node* node, const std::function<bool(const Node&)>& matches, std::vector<Node*>& found) {
  if (matches(*node)) found.push_back(node);
  for (const auto& child : node->getChildren()) collect(child.get(), matches, found);
}

}  // namespace

Kit::Kit(engine::Size framePixels, engine::ResolutionPolicy policy) {
  engine::Clock::setNow(kPinnedNow);

  Director* director = Director::getInstance();
  // The director is shared by all tests in the process, so state left by an earlier one is dropped
  // before the new renderer and view go in.
  director->reset();
  director->setRenderer(std::make_unique<engine::NullRenderer>());
  view_ = engine::GLView::create("kit");
  view_->setFrameSize(framePixels);
  view_->setDesignResolutionSize(engine::kDesignSize.width, engine::kDesignSize.height, policy);
  director->setOpenGLView(view_);

  engine::FileUtils* files = engine::FileUtils::getInstance();
  files->setAssetsRoot(sourceDir() + "/assets");
  files->setGeneratedAssetsRoot(binaryDir() + "/assets");
  files->setSearchPaths({});
  // Saved before it is replaced, so that the destructor can restore it.
  previousWritablePath_ = files->getWritablePath();
  files->setWritablePath(dataFolder_.path());
  engine::KeyValueStore::openShared(dataFolder_.file("store.sqlite"));
}

Kit::~Kit() {
  // Closes the store while its folder still exists: the members go after this body, in reverse
  // order, first the view, then the data folder and last the log.
  engine::shutDown({});
  engine::FileUtils::getInstance()->setSearchPaths({});
  engine::FileUtils::getInstance()->setWritablePath(previousWritablePath_);
  engine::Clock::useSystemTime();
}

void Kit::run(engine::RefPtr<engine::Scene> scene) {
  // An empty scene fails the test and returns before the director sees it; the test itself runs
  // on.
  ASSERT_TRUE(scene) << "Kit::run got no scene: its create() failed (see the log: " << log_.lines().size() << " lines)";
  Director::getInstance()->runWithScene(std::move(scene));
  step();
}

engine::Scene* Kit::scene() const { return Director::getInstance()->getRunningScene(); }

void Kit::setLocalTime(int month, int day, int hour, int minute) {
  std::tm local{};
  // std::tm counts years from 1900 and months from 0, so March 2026 is 126 and 2.
  local.tm_year = 2026 - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  // Lets mktime work out whether daylight saving time applies on that date.
  local.tm_isdst = -1;
  engine::Clock::setNow(std::mktime(&local));
}

void Kit::step() { Director::getInstance()->step(kFrameSeconds); }

void Kit::advance(double seconds) {
  // 1/60 as a float is slightly too large, so 2.5 s comes to just under 150 frames; truncating
  // would play 149. Less than half a frame, such as 0.008 s, plays none.
  long frames = std::lround(seconds / static_cast<double>(kFrameSeconds));
  for (long i = 0; i < frames; ++i) step();
}

// No frame passes between down and up, nor after them; call step() or advance() to play on what
// the tap started.
void Kit::tap(const Vec2& point) {
  touchDown(point);
  touchUp(point);
}

void Kit::tap(const Node* node) {
  ASSERT_NE(node, nullptr) << "Kit::tap got no node: find it first and check it was found";
  // Visibility is not checked here, and the touch goes to a point rather than to the node, so a
  // node lying on top may take it.
  tap(worldBox(node).getCenter());
}

// Finger ids follow the order of the points, counting up from firstFinger. A gesture of several
// fingers must therefore list them in the same order on down, move and up.
void Kit::sendTouches(const std::vector<Vec2>& points, int firstFinger,
                      void (engine::GLView::*handler)(const std::vector<engine::TouchPoint>&)) {
  std::vector<engine::TouchPoint> pixels;
  for (std::size_t i = 0; i < points.size(); ++i) {
    pixels.push_back({firstFinger + static_cast<int>(i), view_->toFramePixel(points[i])});
  }
  ((*view_).*handler)(pixels);
}

void Kit::touchDown(const Vec2& point, int finger) {
  sendTouches({point}, finger, &engine::GLView::handleTouchesBegan);
}

void Kit::touchMove(const Vec2& point, int finger) {
  sendTouches({point}, finger, &engine::GLView::handleTouchesMoved);
}

void Kit::touchUp(const Vec2& point, int finger) { sendTouches({point}, finger, &engine::GLView::handleTouchesEnded); }

void Kit::touchCancel(const Vec2& point, int finger) {
  sendTouches({point}, finger, &engine::GLView::handleTouchesCancelled);
}

void Kit::touchesDown(const std::vector<Vec2>& points) { sendTouches(points, 0, &engine::GLView::handleTouchesBegan); }

void Kit::touchesMove(const std::vector<Vec2>& points) { sendTouches(points, 0, &engine::GLView::handleTouchesMoved); }

void Kit::touchesUp(const std::vector<Vec2>& points) { sendTouches(points, 0, &engine::GLView::handleTouchesEnded); }

void Kit::drag(const Vec2& from, const Vec2& to, int moves) {
  touchDown(from);
  for (int i = 1; i <= moves; ++i) {
    // From x = 0 to x = 100 in 10 moves, this touches 10, 20 and so on up to 100, so the last move
    // already lies on `to`. With 0 moves the loop is skipped and nothing is divided by zero.
    touchMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves)));
    step();
  }
  touchUp(to);
}

void Kit::releaseKey(engine::KeyCode key) { view_->handleKeyReleased(key); }

engine::Node* Kit::find(const std::function<bool(const Node&)>& matches) const {
  // The whole tree is searched even after a match, so the predicate runs for every node.
  std::vector<Node*> found = findAll(matches);
  return found.empty() ? nullptr : found.front();
}

std::vector<engine::Node*> Kit::findAll(const std::function<bool(const Node&)>& matches) const {
  std::vector<Node*> found;
  if (engine::Scene* root = scene()) collect(root, matches, found);
  return found;
}

engine::Node* Kit::findByName(const std::string& name) const {
  return find([&name](const Node& node) { return node.getName() == name; });
}

engine::Node* Kit::findByTag(int tag) const {
  return find([tag](const Node& node) { return node.getTag() == tag; });
}

RecordingRenderer& Kit::recordDraws() {
  if (!recorder_) {
    auto recorder = std::make_unique<RecordingRenderer>();
    // The director takes ownership, so the plain pointer is kept before the move and is good only
    // while this renderer stays installed. Later calls return the same recorder.
    recorder_ = recorder.get();
    Director::getInstance()->setRenderer(std::move(recorder));
  }
  return *recorder_;
}

// Looked up on each call, because the shared store can be closed and reopened over another file
// during a test.
engine::KeyValueStore& Kit::store() const { return *engine::KeyValueStore::getInstance(); }

}  // namespace kit
