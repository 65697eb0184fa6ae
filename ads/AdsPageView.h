#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"
#include "engine/ui/WebView.h"

// What a web-view ad and a click ad share: a retained web view placed over a screen, with the
// permanent and temporary forms of show and hide. `visible` is what the screens want; the temporary
// forms dim the view in place without touching it. The view is made here, invisible and detached, and
// lives (with its page) as long as this object.
class AdsPageView {
 public:
  // z-order of an attached ad view: above everything a screen draws.
  static constexpr int kAdZOrder = 10000;

  // show(node, false) only makes the view visible again. show(node, true) marks the ad wanted, takes the
  // view off its parent and, given a node, puts it there visible; without one it ends detached.
  void show(engine::Node* node, bool permanent);
  // hide(false) only makes the view invisible. hide(true) marks the ad unwanted and takes the view off.
  void hide(bool permanent);

  bool isVisible() const { return visible; }
  int getId() const { return id; }
  engine::WebView* getView() const { return view.get(); }

 protected:
  AdsPageView(int id, const engine::Size& size, const engine::Vec2& position);
  ~AdsPageView();
  AdsPageView(const AdsPageView&) = delete;
  AdsPageView& operator=(const AdsPageView&) = delete;

 private:
  bool visible = false;
  int id;
  engine::RefPtr<engine::WebView> view;
};
