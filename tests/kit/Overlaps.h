#pragma once

#include <string>
#include <vector>

#include "engine/base/Rect.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace kit {

// Two things drawn on purpose over each other: their node names, and why.
struct AllowedOverlap {
  const char* over;
  const char* under;
  const char* why;
};

// What a player sees covering what on the screen and the device overlay: a shown label's letters (line by
// line, as laid out) over a shown button's picture, a shown web view over either, or two shown buttons over
// each other. A button over the whole screen (a modal dialog's veil) or a dim (as dimsTheScreen) puts everything drawn
// before it out of play. Labels drawn on a button as its part do not count, nor do the allowed pairs (either way
// round). Each entry names both, as "retry overlaps ranking (全国ランキング：1位)".
std::vector<std::string> overlapsShown(const std::vector<AllowedOverlap>& allowed);

// Whether a shown black picture or colour layer at half opacity or more covers the whole screen under
// `root`: the dim a dialog puts behind it.
bool dimsTheScreen(const engine::Node* root);

// A label's lines as drawn, in world points: each line's width, from a little below its baseline to the
// font's height above it.
std::vector<engine::Rect> letterBoxes(const engine::Label& label);

}  // namespace kit
