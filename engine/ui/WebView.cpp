/*
 * Turns navigations into HTTP requests, and their replies into a page model and picture sprites. A
 * tap or a caller ends in loadURL; its reply goes to finishLoading, which replaces page_ and sends
 * one request per picture, and each of those replies lands in showPicture. Page and picture
 * requests share loads_, so one cancel before a new navigation covers both. pictureNodes_ runs
 * parallel to page_.pictures(), and finishLoading brings the two back in step for each page that
 * loads.
 */
#include "engine/ui/WebView.h"

#include <algorithm>

#include "engine/assets/Image.h"
#include "engine/director/Director.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpResponse.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/HitTest.h"

namespace engine {

RefPtr<WebView> WebView::create() { return createNode<WebView>(); }

bool WebView::init() {
  TouchListener listener;
  // A web view lies over the game: touches on it are its own.
  listener.swallowTouches = true;
  listener.onTouchBegan = [this](const Touch& touch) { return hitsNode(*this, touch.getLocation()); };
  // The lift is tested again: a finger that slid off the view before lifting follows no link.
  listener.onTouchEnded = [this](const Touch& touch) {
    if (hitsNode(*this, touch.getLocation())) followLinkAt(touch.getLocation());
  };
  Director::getInstance()->getEventDispatcher()->addTouchListener(std::move(listener), this);
  return true;
}

void WebView::loadURL(const std::string& url) {
  // The callbacks may drop the last reference to the view.
  RefPtr<WebView> keepAlive(this);
  // Asked before any member changes, so a refusal leaves the address, the page and a running load
  // as they were.
  if (shouldStart_ && !shouldStart_(this, url)) return;
  // This also drops the old page's picture requests, whose callbacks carry an index that would
  // mean another picture once page_ is replaced.
  loads_.cancelAll();
  url_ = url;
  loading_ = true;
  HttpRequest request(HttpRequest::Type::Get, url);
  request.setCallback([this, url](HttpClient*, const HttpResponse& response) { finishLoading(url, response); });
  HttpClient::getInstance()->send(request, loads_);
}

void WebView::reload() {
  if (!url_.empty()) loadURL(url_);
}

bool WebView::followFirstLink() {
  if (page_.firstLink().empty()) return false;
  loadURL(page_.firstLink());
  return true;
}

bool WebView::followLinkAt(const Vec2& worldPoint) {
  for (size_t i = 0; i < pictureNodes_.size(); ++i) {
    const std::string& link = page_.pictures()[i].link;
    // A null node is a picture that has not arrived or could not be shown, so its link cannot be
    // hit.
    if (pictureNodes_[i] && !link.empty() && hitsNode(*pictureNodes_[i], worldPoint)) {
      loadURL(link);
      return true;
    }
  }
  return followFirstLink();
}

void WebView::finishLoading(const std::string& url, const HttpResponse& response) {
  RefPtr<WebView> keepAlive(this);
  // Cleared before the callbacks run, so they see the load as over, and a loadURL made inside one
  // can set it again.
  loading_ = false;
  if (!response.succeeded()) {
    if (didFail_) didFail_(this, url);
    return;
  }
  page_ = WebViewPage(response.body(), url);
  // Requested before the callback, so a navigation started there cancels these requests too.
  fetchPictures();
  if (didFinish_) didFinish_(this, url);
}

void WebView::fetchPictures() {
  for (Node* shown : pictureNodes_) {
    if (shown) shown->removeFromParent();
  }
  pictureNodes_.assign(page_.pictures().size(), nullptr);
  for (size_t i = 0; i < page_.pictures().size(); ++i) {
    HttpRequest request(HttpRequest::Type::Get, page_.pictures()[i].source);
    request.setCallback([this, i](HttpClient*, const HttpResponse& response) { showPicture(i, response); });
    HttpClient::getInstance()->send(request, loads_);
  }
}

// Bytes that are no picture show nothing, as a browser's broken image would, only smaller.
void WebView::showPicture(size_t index, const HttpResponse& response) {
  if (!response.succeeded() || index >= pictureNodes_.size()) return;
  auto image = Image::create();
  const std::string& bytes = response.body();
  if (!image->initWithImageData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size())) return;
  const RefPtr<Texture> texture = image->createTexture();
  if (!texture) return;
  // The page's share of the view under the title bar, along its longer side.
  const Size size = getContentSize();
  const float pageHeight = std::max(0.0f, size.height - WebViewFrameCommand::kTitleBarHeight);
  const bool sideBySide = size.width > pageHeight;
  const float count = static_cast<float>(pictureNodes_.size());
  // With a width of 600, a page height of 200 and three pictures, each share is 200 by 200 and the
  // centres lie at x 100, 300 and 500. With a width of 200 and a page height of 600 they stack
  // instead, the first centred at y 500, since y grows upward.
  const Size share(sideBySide ? size.width / count : size.width, sideBySide ? pageHeight : pageHeight / count);
  const float along = static_cast<float>(index) + 0.5f;
  const Vec2 centre =
      sideBySide ? Vec2(share.width * along, pageHeight / 2) : Vec2(size.width / 2, pageHeight - share.height * along);
  auto* picture = addChild(Sprite::createWithTexture(texture.get()));
  picture->setName("webView.picture");
  const Size natural = picture->getContentSize();
  if (natural.width > 0 && natural.height > 0) {
    // The smaller ratio keeps the proportions: 400 by 100 in a 200 by 200 share scales by 0.5 to
    // 200 by 50.
    picture->setScale(std::min(share.width / natural.width, share.height / natural.height));
  }
  picture->setPosition(centre);
  pictureNodes_[index] = picture;
}

void WebView::draw(Renderer& renderer, const VisitState& self) {
  WebViewFrameCommand command;
  command.worldRect = self.toWorld.apply(Rect(Vec2(), getContentSize()));
  command.url = url_;
  command.title = page_.title();
  renderer.drawWebViewFrame(command);
}

std::string WebView::getDescription() const {
  return Node::getDescription() + " url='" + url_ + "' title='" + page_.title() + "'" + (loading_ ? " loading" : "");
}

}  // namespace engine
