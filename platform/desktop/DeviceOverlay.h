#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"

namespace engine {
class LayerColor;
}

// The device side's own windows, drawn over the game as a phone's system draws its dialogs over the app:
// the loading indicator (the screen dimmed under a box with a text) and the native dialog (title, message
// and up to two buttons). While either shows, the overlay is modal and takes every touch. It belongs to no
// scene: the director draws it as its notification node, and the app hands it each touch first.
class DeviceOverlay : public engine::Node {
 public:
  using ButtonHandler = std::function<void()>;

  static engine::RefPtr<DeviceOverlay> create();

  void showLoadingIndicator(const std::string& text);
  void hideLoadingIndicator();
  bool isLoadingIndicatorShown() const { return loading_ != nullptr; }

  // Each button is a node named by its text. A button whose text is empty is left out; without buttons a tap anywhere
  // closes the dialog. A tapped button closes the dialog, then runs its handler. A second dialog replaces the first.
  void showDialog(const std::string& title, const std::string& message, const std::string& firstButton,
                  const std::string& secondButton, ButtonHandler onFirst, ButtonHandler onSecond);
  void closeDialog();
  bool isDialogShown() const { return dialog_ != nullptr; }

  bool isModal() const { return isLoadingIndicatorShown() || isDialogShown(); }

  // Touches in design points. touchBegan takes the touch (true) whenever the overlay is modal; the button
  // it began on fires if it also ends there.
  bool touchBegan(const engine::Vec2& point);
  void touchEnded(const engine::Vec2& point);
  // The back key closes the dialog as if dismissed (no handler runs); true when the overlay took the key.
  bool backPressed();

 private:
  struct DialogButton {
    engine::LayerColor* box;
    ButtonHandler handler;
  };

  engine::RefPtr<engine::Node> dimmedScreen() const;
  void addButton(engine::Node& panel, const std::string& text, ButtonHandler handler, float centreX, float y);
  int buttonAt(const engine::Vec2& point) const;
  void press(int button, bool pressed);

  // What a touch began on, when not a button's index: nothing to press, or a dialog without buttons.
  static constexpr int kNone = -1;
  static constexpr int kAnywhere = -2;

  engine::Node* loading_ = nullptr;
  engine::Node* dialog_ = nullptr;
  std::vector<DialogButton> buttons_;
  int pressed_ = kNone;
};
