#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/ui/PictureSource.h"
#include "engine/ui/Widget.h"

namespace engine {

class Sprite;

// A widget button: a normal, a pressed and a disabled picture, one shown at a time by
// the press state (the normal one stands in for a missing pressed or disabled one).
// Its size is the normal picture's. While pressed, a button without a pressed picture,
// or one with the pressed action on, zooms its picture to 1 + the zoom scale.
// Children added by screens draw over the pictures.
class Button : public Widget {
 public:
  static constexpr float kDefaultZoomScale = 0.1f;
  // How long the press zoom takes to grow or shrink back.
  static constexpr float kZoomSeconds = 0.05f;

  static RefPtr<Button> create();
  // Empty names mean no such picture.
  static RefPtr<Button> create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                               TextureKind kind);

  bool init() override;
  // Keeps the pictures centred on the new size.
  void setContentSize(const Size& size) override;

  void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                    TextureKind kind);
  void loadTextureNormal(const std::string& name, TextureKind kind);
  void loadTexturePressed(const std::string& name, TextureKind kind);
  void loadTextureDisabled(const std::string& name, TextureKind kind);

  void setZoomScale(float scale) { zoomScale_ = scale; }
  float getZoomScale() const { return zoomScale_; }
  // On, the pressed picture zooms too.
  void setPressedActionEnabled(bool enabled) { pressedActionEnabled_ = enabled; }
  bool isPressedActionEnabled() const { return pressedActionEnabled_; }

  Sprite* getNormalPicture() const { return normalPicture_; }
  Sprite* getPressedPicture() const { return pressedPicture_; }
  Sprite* getDisabledPicture() const { return disabledPicture_; }
  // The picture the press state shows now.
  Sprite* getShownPicture() const;

  std::string getDescription() const override;

 protected:
  void onPressStateChangedToNormal() override;
  void onPressStateChangedToPressed() override;
  void onPressStateChangedToDisabled() override;

 private:
  // Below zero: drawn before the children screens add.
  static constexpr int kPictureZOrder = -1;
  // Marks the zoom action, so a new press or release replaces the one still running.
  static constexpr int kZoomActionTag = 0x5a00;

  Sprite* addPicture();
  void showState();
  void zoomPicture(Sprite* picture, float scale, bool animated);
  bool hasPicture(const Sprite* picture) const;

  Sprite* normalPicture_ = nullptr;
  Sprite* pressedPicture_ = nullptr;
  Sprite* disabledPicture_ = nullptr;
  float zoomScale_ = kDefaultZoomScale;
  bool pressedActionEnabled_ = false;
};

}  // namespace engine
