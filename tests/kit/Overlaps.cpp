/*
 * Walks the running scene and then the notification node, gathers the labels, buttons and web
 * views that are showing, and reports the pairs whose boxes meet. The walk fills one flat list in
 * visiting order, and a modal veil or dim empties it, so only what comes after it is compared.
 * Pairs are then judged by kind, by geometry and last against the caller's allowed list. Nothing
 * is kept between calls, so a result describes the screen at the moment of asking.
 */
#include "tests/kit/Overlaps.h"

#include <algorithm>

#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/NodeReadback.h"
#include "engine/ui/WebView.h"

namespace kit {

namespace {

// Picture edges hold shadows and soft margins: boxes that meet within this many points do not count.
constexpr float kSlack = 4;

enum class Kind { Label, Button, WebView };

// A label has one box per line of text, so the empty space beside a short line does not count; the
// other kinds have a single box.
struct Shown {
  Kind kind;
  std::string name;
  std::vector<engine::Rect> boxes;
};

// An unnamed node goes by its kind, and a label's text follows in brackets; the matching in
// allowed() depends on this " (" form.
std::string nameOf(const engine::Node* node) {
  std::string name = node->getName().empty() ? engine::nodeKind(node) : node->getName();
  if (auto* label = dynamic_cast<const engine::Label*>(node)) name += " (" + label->getString() + ")";
  return name;
}

}  // namespace

std::vector<engine::Rect> letterBoxes(const engine::Label& label) {
  std::vector<engine::Rect> boxes;
  const float size = label.getFontSize();
  for (const engine::TextLine& line : label.getLayout().lines) {
    if (line.width <= 0) continue;
    // With a font size of 20 and a line origin at y 100, the box runs from 96 to 116 in the
    // label's own space. Both corners are converted, then sorted below, because a flipped node can
    // swap them.
    engine::Vec2 low = label.convertToWorldSpace({line.origin.x, line.origin.y - size * 0.2f});
    engine::Vec2 high = label.convertToWorldSpace({line.origin.x + line.width, line.origin.y + size * 0.8f});
    boxes.push_back(
        {std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x), std::abs(high.y - low.y)});
  }
  return boxes;
}

namespace {

// Whether the node covers the whole visible screen.
bool veilsTheScreen(const engine::Node* node) {
  const engine::Director* director = engine::Director::getInstance();
  const engine::Rect screen(director->getVisibleOrigin(), director->getVisibleSize());
  const engine::Rect box = engine::worldBox(node);
  // One point of tolerance on each side: with the screen's left edge at 0, a box that starts at
  // 0.6 still covers it.
  return box.getMinX() <= screen.getMinX() + 1 && box.getMinY() <= screen.getMinY() + 1 &&
         box.getMaxX() >= screen.getMaxX() - 1 && box.getMaxY() >= screen.getMaxY() - 1;
}

// A black picture or colour layer at half opacity or more over the whole screen: a dialog's dim.
bool isADim(const engine::Node* node) {
  const bool black = engine::pictureName(node) == "black.png" ||
                     (dynamic_cast<const engine::LayerColor*>(node) && node->getColor() == engine::Color3B::BLACK);
  // The displayed opacity includes what the ancestors pass down, so a dim that is still fading in
  // counts only from 128 of 255.
  return black && node->getDisplayedOpacity() >= 128 && veilsTheScreen(node);
}

// Visits a node before its children, so a veil clears what came earlier while the dialog's own
// children are still collected after it. The veil itself is never listed, or everything in the
// dialog would overlap it.
void collect(const engine::Node* node, bool onButton, std::vector<Shown>& shown) {
  // A hidden node hides its children; a faded-out one may hold children that do not take its opacity.
  if (!node->isVisible()) return;
  const bool seen = node->getDisplayedOpacity() > 0;
  const bool button = engine::tapTargetEnabled(node).has_value();
  if (seen) {
    if (auto* label = dynamic_cast<const engine::Label*>(node); label && !onButton) {
      std::vector<engine::Rect> boxes = letterBoxes(*label);
      if (!boxes.empty()) shown.push_back({Kind::Label, nameOf(node), boxes});
    } else if ((button && veilsTheScreen(node)) || isADim(node)) {
      // A modal dialog's veil or dim: what lies under it is out of play.
      shown.clear();
    } else if (button) {
      shown.push_back({Kind::Button, nameOf(node), {engine::worldBox(node)}});
    } else if (dynamic_cast<const engine::WebView*>(node)) {
      shown.push_back({Kind::WebView, nameOf(node), {engine::worldBox(node)}});
    }
  }
  // The button flag passes down to all descendants, even from a faded-out button, so a label deep
  // inside one is still taken as its part.
  for (const auto& child : node->getChildren()) collect(child.get(), onButton || button, shown);
}

bool cover(const engine::Rect& a, const engine::Rect& b) {
  // Negative when the boxes are apart and 0 when they touch. Boxes spanning x 0 to 100 and 97 to
  // 200 share 3 points, which is within the slack.
  const float width = std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX());
  const float height = std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY());
  return width > kSlack && height > kSlack;
}

bool cover(const Shown& a, const Shown& b) {
  for (const engine::Rect& one : a.boxes) {
    for (const engine::Rect& other : b.boxes) {
      if (cover(one, other)) return true;
    }
  }
  return false;
}

// Whether a pair of these kinds may meet: a label and a button, a web view and anything, two buttons.
bool mustBeClear(Kind a, Kind b) {
  if (a == Kind::WebView || b == Kind::WebView) return true;
  // Without a web view, different kinds can only be a label and a button; of the equal kinds only
  // buttons count, so two labels may meet.
  return a != b || a == Kind::Button;
}

bool allowed(const std::vector<AllowedOverlap>& list, const Shown& a, const Shown& b) {
  auto named = [](const Shown& s, const char* name) {
    // Either the whole name or the name before a label's text: "ranking" matches "ranking (1)" but
    // not "ranking2".
    return s.name == name || s.name.rfind(std::string(name) + " (", 0) == 0;
  };
  return std::any_of(list.begin(), list.end(), [&](const AllowedOverlap& pair) {
    return (named(a, pair.over) && named(b, pair.under)) || (named(b, pair.over) && named(a, pair.under));
  });
}

}  // namespace

bool dimsTheScreen(const engine::Node* root) {
  if (!root->isVisible()) return false;
  if (isADim(root)) return true;
  return std::any_of(root->getChildren().begin(), root->getChildren().end(),
                     [](const auto& child) { return dimsTheScreen(child.get()); });
}

std::vector<std::string> overlapsShown(const std::vector<AllowedOverlap>& allowedPairs) {
  engine::Director* director = engine::Director::getInstance();
  std::vector<Shown> shown;
  // The notification node comes second, so a veil there also discards what the scene showed.
  // Either root may be null.
  for (const engine::Node* root : {static_cast<const engine::Node*>(director->getRunningScene()),
                                   static_cast<const engine::Node*>(director->getNotificationNode())}) {
    if (root) collect(root, false, shown);
  }
  std::vector<std::string> found;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    // Starting at i + 1 takes each pair once and never a node with itself; the message names first
    // the one collected earlier.
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      const Shown& a = shown[i];
      const Shown& b = shown[j];
      if (!mustBeClear(a.kind, b.kind) || !cover(a, b) || allowed(allowedPairs, a, b)) continue;
      found.push_back(a.name + " overlaps " + b.name);
    }
  }
  return found;
}

}  // namespace kit
