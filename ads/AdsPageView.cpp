#include "ads/AdsPageView.h"

AdsPageView::AdsPageView(int id, const engine::Size& size, const engine::Vec2& position)
    : id(id), view(engine::WebView::create()) {
  view->setVisible(false);
  view->setTag(id);
  view->setContentSize(size);
  view->setAnchorPoint({0.5f, 0.5f});
  view->setPosition(position);
}

AdsPageView::~AdsPageView() { view->removeFromParent(); }

// Detaching keeps the view's actions: a retry that is waiting goes on once the view is on a screen again.
void AdsPageView::show(engine::Node* node, bool permanent) {
  if (!permanent) {
    view->setVisible(true);
    return;
  }
  visible = true;
  view->removeFromParent(false);
  if (node) {
    view->setVisible(true);
    node->addChild(view, kAdZOrder);
  }
}

void AdsPageView::hide(bool permanent) {
  if (!permanent) {
    view->setVisible(false);
    return;
  }
  visible = false;
  if (view->getParent()) {
    view->setVisible(false);
    view->removeFromParent(false);
  }
}
