/*
 * Downloads a promoted app's picture and builds a pop-up from it on the running scene. The
 * constructor sends the request, its completion calls createAds, and that ends in show(). From
 * there show() and hide() animate one container, whose action sequences call presented() and
 * dismissed() to put the other ads away and bring them back. Until the container exists, both
 * calls do nothing.
 */
#include "ads/AdsCrossPromotion.h"

#include <cstdint>

#include "ads/AdIds.h"
#include "ads/AdsManager.h"
#include "engine/action/CallFunc.h"
#include "engine/action/Ease.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Visibility.h"
#include "engine/assets/Image.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpResponse.h"
#include "engine/platform/Application.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "services/LocaleManager.h"
#include "services/ScreenMetrics.h"

namespace {
constexpr char kImageTag[] = "AdsCrossPromotionJson";
constexpr char kTouchAreaPicture[] = "Ads/none.png";
constexpr std::uint8_t kDimOpacity = 200;
constexpr char kCloseOffPicture[] = "Ads/btn_close_off.png";
constexpr char kCloseOnPicture[] = "Ads/btn_close_on.png";
constexpr char kBackgroundKey[] = "IMAGE_ADS_CROSS_PROMOTION_BG";

// A button of the 1 x 1 transparent picture, stretched over `size`, that does not zoom when pressed.
engine::RefPtr<engine::Button> touchArea(const engine::Size& size) {
  auto area = engine::Button::create(kTouchAreaPicture, "", "", engine::TextureKind::File);
  area->setZoomScale(0.0f);
  // The picture is one unit each way, so the scale factors are the wanted width and height
  // themselves.
  area->setScale(size.width, size.height);
  return area;
}
}  // namespace

AdsCrossPromotion::AdsCrossPromotion(const std::string& imageUrl, const std::string& linkUrl) : linkUrl(linkUrl) {
  engine::HttpRequest request(engine::HttpRequest::Type::Get, imageUrl);
  request.setTag(kImageTag);
  request.setCallback([this](engine::HttpClient* client, const engine::HttpResponse& response) {
    onAdsImageHttpRequestCompleted(client, response);
  });
  engine::HttpClient::getInstance()->send(request, requests);
}

// No container means that no pop-up was built, and there is nothing to take down.
AdsCrossPromotion::~AdsCrossPromotion() {
  if (!container) return;
  // The sequences hold lambdas that use this object, so none may run once it is gone.
  container->stopAllActions();
  container->removeFromParent();
}

void AdsCrossPromotion::onAdsImageHttpRequestCompleted(engine::HttpClient*, const engine::HttpResponse& response) {
  // A failed download leaves the container null, and with it the whole pop-up unshown.
  if (!response.succeeded()) return;
  // Bytes that are no picture leave the image empty: the pop-up then comes without the app's picture.
  auto image = engine::Image::create();
  image->initWithImageData(reinterpret_cast<const unsigned char*>(response.body().data()), response.body().size());
  createAds(*image);
}

void AdsCrossPromotion::createAds(const engine::Image& image) {
  auto background = engine::Sprite::create(LocalizedString(kBackgroundKey, ""));
  const engine::Size backgroundSize = background->getContentSize();
  // The close button and the app's picture are placed by the background's size.
  if (backgroundSize.width <= 0.0f || backgroundSize.height <= 0.0f) {
    engine::log("crosspromotion: the background picture \"%s\" cannot be shown; no pop-up",
                background->getPictureName().c_str());
    return;
  }

  container = engine::Node::create();
  // Starts at nothing, so that the first show() has something to grow from.
  container->setScale(0.0f);
  container->setPosition(screenMetrics().center);

  // Dims the screen behind the pop-up, as the game's own dialogs do.
  const engine::Size screen = screenMetrics().size;
  auto* dim = container->addChild(
      engine::LayerColor::create(engine::Color4B(0, 0, 0, kDimOpacity), screen.width, screen.height));
  dim->setName("crossPromotion.dim");
  // The container's origin is the screen's centre, so the layer is moved back by half the screen:
  // 640 x 960 gives -320, -480.
  dim->setPosition(-screen.width / 2, -screen.height / 2);
  // Covers the screen, so that touches outside the pop-up's own buttons reach nothing underneath.
  auto* blocker = container->addChild(touchArea(screen));
  // Added before the background, so the close button and the app's picture lie above it and still
  // get their taps.
  blocker->setName("crossPromotion.blocker");
  blocker->setClickEventListener([this](engine::Widget* sender) { blockBtnCallback(sender); });

  auto* shownBackground = container->addChild(background);
  auto* close = shownBackground->addChild(
      engine::Button::create(kCloseOffPicture, kCloseOnPicture, "", engine::TextureKind::File));
  close->setName("crossPromotion.close");
  // On a background of 600 x 500 this is 335, 300.
  close->setPosition(backgroundSize.width - kCloseFromRight, backgroundSize.height - kCloseFromTop);
  close->setClickEventListener([this](engine::Widget* sender) { closeBtnCallback(sender); });

  const engine::RefPtr<engine::Texture> texture = image.createTexture();
  if (texture) {
    auto* picture = shownBackground->addChild(engine::Sprite::createWithTexture(texture.get()));
    picture->setName("crossPromotion.picture");
    // Anchored at the middle of its bottom edge, so kPictureBottom holds whatever the height of
    // the downloaded picture.
    picture->setAnchorPoint({0.5f, 0.0f});
    picture->setPosition(backgroundSize.width * 0.5f, kPictureBottom);
    const engine::Size pictureSize = picture->getContentSize();
    // A child of the picture and as large as it, so the tappable area follows the picture's size
    // and place.
    auto* tapArea = picture->addChild(touchArea(pictureSize));
    tapArea->setName("crossPromotion.app");
    tapArea->setPosition(pictureSize.width / 2, pictureSize.height / 2);
    tapArea->setOpacity(0);
    tapArea->setClickEventListener([this](engine::Widget* sender) { adsBtnCallback(sender); });
  }

  show();
}

// Does nothing while the pop-up is already up, so the opening sequence is not started twice.
void AdsCrossPromotion::show() {
  if (!container || showing) return;
  showing = true;
  // During the closing animation the container still has a parent, which it must leave before it
  // is added to a scene again.
  container->removeFromParent(false);
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene) return;
  scene->addChild(container, kPopUpZOrder);
  // presented() is the sequence's first step, not part of this call: a pop-up dropped before that
  // step has put no ads away, and dismissed() then changes nothing.
  container->runAction(
      engine::Sequence::create(engine::CallFunc::create([this] { presented(); }), engine::Show::create(),
                               engine::EaseBackOut::create(engine::ScaleTo::create(kPopSeconds, 1.0f))));
}

void AdsCrossPromotion::hide() {
  if (!container) return;
  // Cleared before the animation starts, so taps on the shrinking pop-up are ignored by the button
  // callbacks.
  showing = false;
  if (!container->getParent()) return;
  // The ads come back only after the container has shrunk and left the scene, so they do not
  // appear over a closing pop-up.
  container->runAction(engine::Sequence::create(engine::EaseBackIn::create(engine::ScaleTo::create(kPopSeconds, 0.0f)),
                                                engine::CallFunc::create([this] {
                                                  container->removeFromParent(false);
                                                  dismissed();
                                                })));
}

void AdsCrossPromotion::presented() {
  AdsManager* manager = AdsManager::getInstance();
  // The temporary form keeps each banner's wish, so dismissed() brings back only the banners a
  // screen wants up.
  manager->hideBanner(false);
  manager->hideWebViewAds(true);
  adsAway = true;
}

void AdsCrossPromotion::dismissed() {
  // Guards against running twice, as when the owner calls this before dropping a pop-up that has
  // already closed.
  if (!adsAway) return;
  AdsManager* manager = AdsManager::getInstance();
  manager->showBanner(false);
  manager->showWebViewAds(engine::Director::getInstance()->getRunningScene(), true);
  // The home screen keeps the middle web-view ad hidden; the others come back when the pop-up goes.
  manager->hideWebViewAds(kMiddleWebViewAd);
  adsAway = false;
}

void AdsCrossPromotion::adsBtnCallback(engine::Widget*) {
  if (!showing) return;
  hide();
  // Must come before the link opens: the pause that follows then counts as caused by an ad, and
  // mayPause() has no effect once paused.
  AdsManager::getInstance()->mayPause();
  engine::Application::openURL(linkUrl);
}

void AdsCrossPromotion::closeBtnCallback(engine::Widget*) {
  if (showing) hide();
}

// Empty because the blocker only has to take the tap; touching beside the pop-up does not close
// it.
void AdsCrossPromotion::blockBtnCallback(engine::Widget*) {}
