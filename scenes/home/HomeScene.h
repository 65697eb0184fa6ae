#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/director/KeyCode.h"
#include "engine/scene/Layer.h"

namespace engine {
class Menu;
class MenuItemImage;
class Node;
class Scene;
}  // namespace engine

// The title screen: the title artwork and the wanderer's line, the buttons to start a run, open the record
// screen, share the game, visit the maker's Facebook page and the more-apps screen, the cross-promotion pop-up
// of three sibling games, a home button that reloads the screen and the sound switch. While it is shown it
// plays its music, the icon strip and two web-view ads. Every button has a node name for scripts
// (docs/script.md).
class HomeScene : public engine::Layer {
 public:
  static constexpr int kPopupZ = 50;
  // The settings of the maker's Facebook pages and of the store page a sibling game not installed opens.
  static constexpr const char* kFacebookPageJaSetting = "facebook_page_ja";
  static constexpr const char* kFacebookPageSetting = "facebook_page_en";
  static constexpr const char* kStoreAppPageSetting = "store_app_page";

  static engine::RefPtr<engine::Scene> scene();

  bool init() override;
  void onEnterTransitionDidFinish() override;
  void onExitTransitionDidStart() override;
  void update(float dt) override;
  // The back key: the AID network's exit dialog (the cross promotion's pop-up closes first when it is up).
  void onKeyReleased(engine::KeyCode key) override;

  void startBtnCallback();
  void recordBtnCallback();
  void shareBtnCallback();
  void facebookBtnCallback();
  void moreAppsBtnCallback();
  void prBtnCallback();
  void homeBtnCallback();
  void soundBtnCallback();
  void cancelPrBtnCallback();
  static void Mirelo1BtnCallback();
  static void Mirelo2BtnCallback();
  static void Mirelo3BtnCallback();

  bool isPopupShown() const;

 private:
  void addMenu();
  void buildPopup();
  // The web-view ads this screen shows: 0 and 2 on it, 1 taken off.
  void showWebViewAds();
  // Starts sibling game n (1 to 3) when installed, else opens its store page.
  static void openSiblingGame(int n);

  engine::MenuItemImage* soundButton_ = nullptr;
  engine::Node* popup_ = nullptr;
  engine::Menu* popupMenu_ = nullptr;
};
