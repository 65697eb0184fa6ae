/*
 * Lays out the title screen and wires its buttons to scene changes, sharing, web pages and the
 * sound switch. init() builds the pictures, the text line and one menu, while the cross-promotion
 * pop-up is built at its first opening and afterwards just shown and hidden. Music and ads follow
 * the scene's transitions: they start once the entering transition has finished and stop as the
 * leaving one begins, and update() passes the frame time to the ads manager in between. The pop-up
 * and the web-view ads take turns: opening the pop-up takes the ads off, cancelling it brings them
 * back.
 */
#include "scenes/home/HomeScene.h"

#include "ads/AdIds.h"
#include "ads/AdsManager.h"
#include "ads/Gravity.h"
#include "ads/MoreAppScene.h"
#include "bridge/CommonFunction.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionMoveInFromBottom.h"
#include "engine/platform/Application.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/NamedTap.h"
#include "frame/Game.h"
#include "frame/GameFont.h"
#include "scenes/common/Buttons.h"
#include "scenes/common/Dialogs.h"
#include "scenes/common/PlacedNodes.h"
#include "scenes/common/SceneChange.h"
#include "scenes/common/SoundSwitch.h"
#include "scenes/game/GameScene.h"
#include "scenes/record/RecordScene.h"
#include "services/AssetFiles.h"
#include "services/AudioManager.h"
#include "services/DeviceLanguage.h"
#include "services/LocaleManager.h"
#include "services/LocalizedName.h"
#include "services/Settings.h"
#include "services/TemplateText.h"

using engine::Vec2;

namespace {

constexpr float kLineSize = 26.0f;
// The distance between text lines, 8 more than the font size, so a localised text that wraps over
// several lines keeps a gap between them.
constexpr float kLineHeight = 34.0f;

// The sibling games: the app name asked about, the URL that starts it, its store package.
struct SiblingGame {
  const char* app;
  const char* url;
  const char* package;
};
// The order matters: openSiblingGame(n) reads entry n - 1, and the pop-up's buttons pass fixed
// numbers, so a reordered table would make a button start another game than its picture shows.
constexpr SiblingGame kSiblingGames[] = {
    {"mirelo1", "mirelo1://", "com.lorvane.mirelo"},
    {"mirelo2", "mirelo2://", "com.lorvane.mirelo2"},
    {"mirelo3", "mirelo3://", "com.lorvane.mirelo3"},
};

void playClick() { AudioManager::getInstance()->playSfx(kButtonSound); }

}  // namespace

engine::RefPtr<engine::Scene> HomeScene::scene() {
  engine::RefPtr<engine::Scene> scene = engine::Scene::create();
  scene->addChild(engine::createNode<HomeScene>());
  return scene;
}

bool HomeScene::init() {
  if (!Layer::init()) return false;
  setKeyboardEnabled(true);
  const Vec2 centre = Game::SCREEN_CENTER;
  const float top = Game::SCREEN_SIZE.height;
  // Anchored at the middle of its top edge and placed at the screen's top, so the picture hangs
  // down from there and a difference in height shows at the bottom. The next two pictures hang the
  // same way, one 120 below the top edge, the other 10 above it.
  addChild(makePicture("bg_home.png", Vec2(centre.x, top), Vec2(0.5f, 1.0f)), 0);
  addChild(makePicture("paper_home.png", Vec2(centre.x, top - 120), Vec2(0.5f, 1.0f)), 1);
  addChild(makePicture("humanbg.png", Vec2(centre.x, top + 10), Vec2(0.5f, 1.0f)), 1);
  auto line = engine::Label::createWithTTF(LocalizedString("TEXT_HOME_LINE", ""), kGameFont, kLineSize, engine::Size(),
                                           engine::TextHAlignment::CENTER);
  line->setLineHeight(kLineHeight);
  line->setTextColor(engine::Color4B(255, 255, 255, 255));
  line->setPosition(centre.x, centre.y + 240);
  line->setName("line");
  addChild(line, 20);
  addChild(makePicture(localizedName("title.png"), Vec2(centre.x, centre.y + 120)), 2);
  addMenu();
  // Without this the engine would not call update(), and the ads manager would get no frame time
  // from this screen.
  scheduleUpdate();
  return true;
}

void HomeScene::addMenu() {
  const Vec2 centre = Game::SCREEN_CENTER;
  const float top = Game::SCREEN_SIZE.height;
  auto home = makeGameButton("home", "btn_header_home.png", "btn_header_home.png", Vec2(centre.x - 314, top),
                             [this] { homeBtnCallback(); });
  // The position given above is the screen's top edge, so the anchor moves to the button's upper
  // left corner to keep the whole button below that edge. The sound button does the same with its
  // upper right corner.
  home->setAnchorPoint(Vec2(0.0f, 1.0f));
  auto sound = makeGameButton("sound", soundSwitchPicture(AudioManager::getInstance()->getAudio()),
                              soundSwitchPicture(true), Vec2(centre.x + 314, top), [this] { soundBtnCallback(); });
  sound->setAnchorPoint(Vec2(1.0f, 1.0f));
  // A plain pointer for soundBtnCallback(), which changes the pictures later. The menu built next
  // holds the button, so the pointer is good as long as that menu keeps it.
  soundButton_ = sound.get();
  addChild(makeGameMenu({
               home,
               sound,
               makeGameButton("start", localizedName("btn_start_off.png"), localizedName("btn_start_on.png"),
                              Vec2(centre.x + 105, centre.y - 70), [this] { startBtnCallback(); }),
               makeGameButton("pr", localizedName("btn_PR_eat_all.png"), localizedName("btn_PR_eat_all.png"),
                              Vec2(centre.x - 195, centre.y - 100), [this] { prBtnCallback(); }),
               makeGameButton("record", localizedName("btn_record.png"), localizedName("btn_record.png"),
                              Vec2(centre.x - 220, centre.y - 310), [this] { recordBtnCallback(); }),
               makeGameButton("share", localizedName("btn_share.png"), localizedName("btn_share.png"),
                              Vec2(centre.x - 75, centre.y - 310), [this] { shareBtnCallback(); }),
               makeGameButton("facebook", "btn_fb.png", "btn_fb.png", Vec2(centre.x + 75, centre.y - 310),
                              [this] { facebookBtnCallback(); }),
               makeGameButton("moreApps", localizedName("btn_app.png"), localizedName("btn_app.png"),
                              Vec2(centre.x + 220, centre.y - 310), [this] { moreAppsBtnCallback(); }),
           }),
           2);
}

void HomeScene::update(float dt) { AdsManager::getInstance()->update(dt, this); }

// Back closes the cross promotion's pop-up when it is up, else asks whether to leave the game.
void HomeScene::onKeyReleased(engine::KeyCode key) {
  if (key != engine::KeyCode::Back) return;
  // Searches the running scene, not just this layer, for the close button by its node name. A tap
  // that was carried out uses up the key press, so one press does not close the pop-up and ask
  // about leaving as well.
  if (engine::tapShownNamed(*engine::Director::getInstance()->getRunningScene(), {"crossPromotion.close"})) return;
  CommonFunction::getInstance()->showAIDDialog();
}

// Waits for the end of the transition so that music and ads do not start while the previous screen
// is still leaving. The web-view ads are cleared first, then this screen's own set is put up.
void HomeScene::onEnterTransitionDidFinish() {
  Layer::onEnterTransitionDidFinish();
  if (AudioManager::getInstance()->getAudio()) AudioManager::getInstance()->playBgm(kHomeMusic);
  AdsManager* ads = AdsManager::getInstance();
  ads->hideWebViewAds(true);
  ads->showWebViewIcon(this, Gravity::Bottom);
  showWebViewAds();
  ads->showDialogAds(true);
}

// Shared by entering the screen and by cancelling the pop-up, so both end with the same ads: top
// and corner shown, middle taken off.
void HomeScene::showWebViewAds() {
  AdsManager* ads = AdsManager::getInstance();
  ads->showWebViewAds(this, kTopWebViewAd);
  ads->showWebViewAds(this, kCornerWebViewAd);
  ads->hideWebViewAds(kMiddleWebViewAd);
}

// The counterpart of onEnterTransitionDidFinish(). It runs as the leaving transition starts, so
// neither the music nor the ads of this screen reach into the next one.
void HomeScene::onExitTransitionDidStart() {
  Layer::onExitTransitionDidStart();
  AudioManager::getInstance()->stopBgm();
  AdsManager* ads = AdsManager::getInstance();
  ads->hideWebViewIcon();
  ads->hideWebViewAds(true);
  ads->hideBanner(true);
  ads->showDialogAds(false);
}

void HomeScene::startBtnCallback() {
  AudioManager::getInstance()->playSfx(kEatSound);
  fadeToScene(GameScene::scene());
}

void HomeScene::recordBtnCallback() {
  playClick();
  fadeToScene(RecordScene::scene());
}

// Builds a new home scene instead of resetting this one, so the pop-up and the sound button's
// picture start afresh.
void HomeScene::homeBtnCallback() {
  playClick();
  fadeToScene(HomeScene::scene());
}

void HomeScene::moreAppsBtnCallback() {
  playClick();
  // Pushed on the director's stack, unlike the other scene changes here, so this screen stays
  // below and is there again when the more-apps scene is popped.
  engine::Director::getInstance()->pushScene(MoreAppScene::scene(),
                                             engine::TransitionMoveInFromBottom::create(kSceneChangeSeconds));
}

// The template comes from the localisation file, so it goes through the safe formatter: its one slot takes
// the url, any other "%" sequence is printed as it stands.
void HomeScene::shareBtnCallback() {
  playClick();
  std::string url = LocalizedString("URL_SHARE_ANDROID", "");
  std::string title = LocalizedString("TEXT_APP_NAME", "");
  std::string text = fillTemplate(LocalizedString("SHARE_HOME", ""), {url});
  CommonFunction* device = CommonFunction::getInstance();
  // The share data has to be set before showGameShare(), which takes no arguments. The url is
  // handed over twice: inside the text, through the template's slot, and on its own.
  device->setGameShareInfo(title, text, url, kSharePicture);
  device->showGameShare();
}

void HomeScene::facebookBtnCallback() {
  playClick();
  engine::Application::openURL(
      Settings::getInstance()->getString(isJapaneseDevice() ? kFacebookPageJaSetting : kFacebookPageSetting));
}

void HomeScene::soundBtnCallback() {
  // switchSound() changes the setting and its result picks the picture. Both button states get
  // that same picture, so holding the button down does not show the setting it had before.
  const char* picture = soundSwitchPicture(switchSound(kHomeMusic));
  soundButton_->setNormalPicture(picture, engine::TextureKind::SpriteFrame);
  soundButton_->setSelectedPicture(picture, engine::TextureKind::SpriteFrame);
}

void HomeScene::prBtnCallback() {
  playClick();
  // Built once: a second press shows the same pop-up again rather than stacking another over it.
  if (!popup_) buildPopup();
  popup_->setVisible(true);
  // The menu is switched on apart from the node's visibility because cancelPrBtnCallback()
  // disables it; without this the second opening would show buttons that do not react.
  popupMenu_->setEnabled(true);
  // The web-view ads lie over every node of the screen and take taps: out of the way while the pop-up is up.
  // Taken off for good, so a page that finishes loading meanwhile does not bring one back over it.
  AdsManager::getInstance()->hideWebViewAds(true);
}

void HomeScene::buildPopup() {
  const Vec2 centre = Game::SCREEN_CENTER;
  // Its tap swallower keeps every touch from the home menu under the pop-up.
  popup_ = addChild(makeDialog("prPopup", localizedName("PR_bg.png")), kPopupZ);
  // The menu is a child of the pop-up at z 1, so it shows and hides with it. The three games stand
  // 160 apart, at -210, -50 and +110 from the centre, with cancel below them at -320.
  popupMenu_ = popup_->addChild(
      makeGameMenu({
          makeGameButton("prCancel", localizedName("btn_yame_off.png"), localizedName("btn_yame_on.png"),
                         Vec2(centre.x, centre.y - 320), [this] { cancelPrBtnCallback(); }),
          makeGameButton("prGame1", localizedName("btn_PR_eat_1.png"), localizedName("btn_PR_eat_1.png"),
                         Vec2(centre.x, centre.y - 210), &HomeScene::Mirelo1BtnCallback),
          makeGameButton("prGame2", localizedName("btn_PR_eat_2.png"), localizedName("btn_PR_eat_2.png"),
                         Vec2(centre.x, centre.y - 50), &HomeScene::Mirelo2BtnCallback),
          makeGameButton("prGame3", localizedName("btn_PR_eat_3.png"), localizedName("btn_PR_eat_3.png"),
                         Vec2(centre.x, centre.y + 110), &HomeScene::Mirelo3BtnCallback),
      }),
      1);
}

// False before the first opening too, when popup_ is still null.
bool HomeScene::isPopupShown() const { return popup_ && popup_->isVisible(); }

// Hides the pop-up but keeps its nodes for the next opening. It needs a pop-up that has been
// built, which holds for its caller, the pop-up's own cancel button.
void HomeScene::cancelPrBtnCallback() {
  popup_->setVisible(false);
  popupMenu_->setEnabled(false);
  showWebViewAds();
}

void HomeScene::Mirelo1BtnCallback() { openSiblingGame(1); }
void HomeScene::Mirelo2BtnCallback() { openSiblingGame(2); }
void HomeScene::Mirelo3BtnCallback() { openSiblingGame(3); }

void HomeScene::openSiblingGame(int n) {
  const SiblingGame& game = kSiblingGames[n - 1];
  if (CommonFunction::getInstance()->isAppInstalled(game.app)) {
    engine::Application::openURL(game.url);
    return;
  }
  engine::Application::openURL(Settings::getInstance()->getString(kStoreAppPageSetting) + game.package);
}
