#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/PictureSource.h"

namespace engine {

// A menu item whose pictures are named: picture files or sprite frames. An empty name
// means no such picture.
class MenuItemImage : public MenuItemSprite {
 public:
  static RefPtr<MenuItemImage> create(const std::string& normal, const std::string& selected, TextureKind kind,
                                      Callback callback);
  static RefPtr<MenuItemImage> create(const std::string& normal, const std::string& selected,
                                      const std::string& disabled, TextureKind kind, Callback callback);

  void setNormalPicture(const std::string& name, TextureKind kind);
  void setSelectedPicture(const std::string& name, TextureKind kind);
  void setDisabledPicture(const std::string& name, TextureKind kind);

  std::string getDescription() const override;

 private:
  static RefPtr<Node> picture(const std::string& name, TextureKind kind);
};

}  // namespace engine
