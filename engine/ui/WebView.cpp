#include "engine/ui/WebView.h"

#include "engine/director/Director.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpResponse.h"
#include "engine/render/Renderer.h"
#include "engine/ui/HitTest.h"

namespace engine {

RefPtr<WebView> WebView::create() { return createNode<WebView>(); }

bool WebView::init() {
  TouchListener listener;
  // A web view lies over the game: touches on it are its own.
  listener.swallowTouches = true;
  listener.onTouchBegan = [this](const Touch& touch) { return hitsNode(*this, touch.getLocation()); };
  listener.onTouchEnded = [this](const Touch& touch) {
    if (hitsNode(*this, touch.getLocation())) followFirstLink();
  };
  Director::getInstance()->getEventDispatcher()->addTouchListener(std::move(listener), this);
  return true;
}

void WebView::loadURL(const std::string& url) {
  // The callbacks may drop the last reference to the view.
  RefPtr<WebView> keepAlive(this);
  if (shouldStart_ && !shouldStart_(this, url)) return;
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

void WebView::finishLoading(const std::string& url, const HttpResponse& response) {
  RefPtr<WebView> keepAlive(this);
  loading_ = false;
  if (!response.succeeded()) {
    if (didFail_) didFail_(this, url);
    return;
  }
  page_ = WebViewPage(response.body(), url);
  if (didFinish_) didFinish_(this, url);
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
