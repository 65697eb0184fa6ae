/*
 * Carries out the steps the record screen's tests share: opening the screen, tapping by name,
 * closing the desktop's video card and reading texts, days and stored values back. The two tree
 * readers go through the nodes parent first and then child by child, so their results come in tree
 * order.
 */
#include "tests/scenes/record/RecordSceneFixture.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "platform/desktop/AdCards.h"
#include "platform/desktop/DesktopCommonFunction.h"
#include "platform/desktop/DeviceOverlay.h"
#include "scenes/record/RecordScene.h"
#include "services/DataManager.h"
#include "tests/kit/OverlayTap.h"
#include "tests/kit/Readback.h"
#include "tests/kit/SplashSheetsLoaded.h"

namespace {

// Visibility is not looked at, so hidden nodes are visited too. The node must not be null.
void walk(const engine::Node* node, const std::function<void(const engine::Node&)>& visit) {
  visit(*node);
  for (const auto& child : node->getChildren()) walk(child.get(), visit);
}

}  // namespace

RecordSceneFixture::RecordSceneFixture(kit::GameKit::Options options) : kit(options) { kit::loadSplashSheets(); }

RecordScene& RecordSceneFixture::open() {
  kit.run(RecordScene::scene());
  return screen();
}

void RecordSceneFixture::tapNamed(const std::string& name) {
  kit.tapNamed(name);
  kit.step();
}

std::vector<std::string> RecordSceneFixture::texts(const engine::Node* root) {
  std::vector<std::string> found;
  walk(root, [&](const engine::Node& node) {
    if (auto* label = dynamic_cast<const engine::Label*>(&node)) found.push_back(label->getString());
  });
  return found;
}

std::vector<int> RecordSceneFixture::shownDays(const engine::Node* root) {
  std::vector<int> days;
  walk(root, [&](const engine::Node& node) {
    auto* picture = dynamic_cast<const engine::Sprite*>(&node);
    // rfind() from position 0 can match only at the very start, so this keeps pictures whose name
    // begins with the prefix.
    if (!picture || picture->getPictureName().rfind("rec_death_", 0) != 0) return;
    // The picture's first child must be a label that starts with a number: the cast is unchecked,
    // and stoi() throws on other text.
    days.push_back(std::stoi(static_cast<const engine::Label*>(picture->getChildren()[0].get())->getString()));
  });
  return days;
}

void RecordSceneFixture::closeVideoCard() {
  kit::tapOnOverlay(*kit.device().overlay(), AdCards::kVideoClose);
  kit.step();
}

int RecordSceneFixture::storedInt(const std::string& key, int defaultValue) const {
  return DataManager::getInstance()->loadData(key, defaultValue, true);
}
