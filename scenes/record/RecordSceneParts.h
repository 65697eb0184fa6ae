#pragma once

#include <functional>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"

namespace engine {
class Button;
}

// What the record screen's two files (the tabs, the rewarded video) share.

// Over the tabs and the card: the video button layer and the dialogs.
inline constexpr int kOverScreenZ = 50;

// A button of sprite frames (normal, pressed, disabled; "" for none) with a stable name for scripts.
engine::RefPtr<engine::Button> makeRecordButton(const std::string& name, const std::string& normal,
                                                const std::string& pressed, const std::string& disabled,
                                                const engine::Vec2& anchor, const engine::Vec2& position,
                                                std::function<void()> callback);
void playRecordSound(const char* sound);
