#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/ui/Menu.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// The screens' dialogs and what keeps taps from reaching the screen below them.

// How dark a dialog's backdrop dims the screen behind it.
inline constexpr int kDialogBackdropOpacity = 200;

// "black.png" stretched over the whole screen at its centre, at the given opacity.
engine::RefPtr<engine::Sprite> makeBackdrop(int opacity = kDialogBackdropOpacity);
// A menu with one transparent full-screen item that does nothing: it takes every tap that reaches it.
engine::RefPtr<engine::Menu> makeTapSwallower();
// A dialog at the origin, hidden: the screen dimmed, `tapTaker` over it (it takes every tap that misses the
// dialog's buttons) and the sprite frame `panel` at the centre. The dialog's own parts go on top, at z 1 or more.
engine::RefPtr<engine::Node> makeDialog(const std::string& name, const std::string& panel,
                                        engine::RefPtr<engine::Node> tapTaker = makeTapSwallower());
