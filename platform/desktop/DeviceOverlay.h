#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"
#include "platform/desktop/AdCards.h"
#include "platform/desktop/OverlayButtons.h"
#include "platform/sdl/InputHooks.h"

namespace engine {
class LayerColor;
}

// The device side's own windows, drawn over the game as a phone's system draws its dialogs over the app:
// the loading indicator (the screen dimmed under a box with a text), the native dialog (title, message
// and up to two buttons) and the ad networks' views (AdCards). While the indicator, the dialog or an ad card
// shows, the overlay is modal and takes every touch. It belongs to no
// scene: the director draws it as its notification node, and the app hands it each touch first.
class DeviceOverlay : public engine::Node, public InputOverlay {
 public:
  using ButtonHandler = std::function<void()>;

  static engine::RefPtr<DeviceOverlay> create();
  bool init() override;

  // The ad networks' banners and full-screen cards, under the dialog and the loading indicator.
  AdCards& adCards() const { return *adCards_; }

  void showLoadingIndicator(const std::string& text);
  void hideLoadingIndicator();
  bool isLoadingIndicatorShown() const { return loading_ != nullptr; }

  // Each button is a node named by its text. A button whose text is empty is left out; without buttons a tap anywhere
  // closes the dialog. A tapped button closes the dialog, then runs its handler. A second dialog replaces the first.
  void showDialog(const std::string& title, const std::string& message, const std::string& firstButton,
                  const std::string& secondButton, ButtonHandler onFirst, ButtonHandler onSecond);
  void closeDialog();
  bool isDialogShown() const { return dialog_ != nullptr; }

  // A strip across the top of the screen (node "save_notice") that takes no touches and goes after `seconds`
  // of advance(); a second notice replaces the first.
  void showNotice(const std::string& text, float seconds);
  bool isNoticeShown() const { return notice_ != nullptr; }
  // What the phone would do instead of the desktop (a share sheet, a page in the browser, a leaderboard), as a
  // strip a third of the way down (node "phone_card") that takes no touches and goes after kPhoneCardSeconds.
  static constexpr float kPhoneCardSeconds = 3.0f;
  void showPhoneCard(const std::string& message);
  bool isPhoneCardShown() const { return phoneCard_ != nullptr; }
  // Moves the ad cards', the notice's and the phone card's time on.
  void advance(float dt);

  bool isModal() const override { return isLoadingIndicatorShown() || isDialogShown() || adCards_->isModal(); }

  // Touches in design points. touchBegan takes the touch (true) whenever the overlay is modal; the button
  // it began on fires if it also ends there.
  bool touchBegan(const engine::Vec2& point) override;
  void touchEnded(const engine::Vec2& point) override;
  // The back key closes the dialog as if dismissed (no handler runs); true when the overlay took the key.
  bool backPressed() override;

 private:
  // The window the touch under way began on, which its end goes to.
  enum class Touch { None, Dialog, Card };

  engine::RefPtr<engine::Node> dimmedScreen() const;
  engine::Node* addStrip(const std::string& name, const std::string& message, const engine::Color4B& colour, float top);

  engine::Node* loading_ = nullptr;
  engine::Node* dialog_ = nullptr;
  engine::Node* notice_ = nullptr;
  float noticeLeft_ = 0.0f;
  engine::Node* phoneCard_ = nullptr;
  float phoneCardLeft_ = 0.0f;
  OverlayButtons buttons_;
  AdCards* adCards_ = nullptr;
  Touch touch_ = Touch::None;
};
