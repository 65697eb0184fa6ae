#pragma once

#include "engine/ui/ScrollView.h"

namespace engine {
class Node;
}

// The four blinking arrows of a scrolling list that say there is more above or below. They are children of
// the list's parent layer, found again by their tags.
namespace scroll_arrows {

inline constexpr int kTopLeftTag = 100;
inline constexpr int kTopRightTag = 101;
inline constexpr int kBottomLeftTag = 102;
inline constexpr int kBottomRightTag = 103;
inline constexpr float kSecondsPerFrame = 0.25f;
// A list whose content falls short of the view by more than this leaves its arrows as they are.
inline constexpr float kStillMargin = 100.0f;

// Adds the arrows across the layer's width: the top pair hanging from `topY`, hidden; the bottom pair standing
// on y 0, shown when `moreBelow`.
void add(engine::Node& layer, float topY, bool moreBelow);

// Follows a list's scroll events: when its container moves, the bottom arrows show while content lies below
// the view and the top arrows while content lies above it.
void follow(engine::ScrollView* view, engine::ScrollView::EventType type);

}  // namespace scroll_arrows
