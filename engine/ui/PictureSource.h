#pragma once

#include <string>

namespace engine {

class Sprite;

// Where the picture of a button or menu item comes from: a picture file, or a sprite
// frame of a loaded sheet.
enum class TextureKind { File, SpriteFrame };

// Shows the named picture on the sprite; an empty name empties it. A picture that
// cannot be found also leaves it empty, with one log line.
void showPicture(Sprite& sprite, const std::string& name, TextureKind kind);

}  // namespace engine
