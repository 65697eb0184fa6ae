/*
 * Turns the text of a plist sheet into frame descriptions, without touching textures or caches.
 * parseSpriteSheet() finds the frames dict and passes each entry to readFrame(), which answers
 * with a reason for refusal or null for success. A refused frame is reported and dropped while the
 * rest are kept; the whole sheet fails just when the frames dict is missing. textureBesideSheet()
 * then turns the texture name into a path.
 */
#include "engine/assets/SpriteSheet.h"

#include <filesystem>

#include "engine/assets/PlistGeometry.h"
#include "engine/assets/PlistReader.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

// The member under its first name (sheet format 2) or its second (format 3).
const PlistValue* member(const PlistValue& dict, const char* name, const char* alternative) {
  // When an entry has both names, the first wins.
  const PlistValue* value = dict.find(name);
  return value ? value : dict.find(alternative);
}

// A zero width or height passes.
bool isNegative(const Size& size) { return size.width < 0.0f || size.height < 0.0f; }

// Fills `frame` from its dict; the reason when it cannot, else null.
const char* readFrame(const PlistValue& entry, SpriteSheetFrame& frame) {
  if (!entry.isDict()) return "not a dict";

  const PlistValue* rectValue = member(entry, "frame", "textureRect");
  if (!rectValue) return "no \"frame\" or \"textureRect\"";
  const std::string* rectText = rectValue->asString();
  std::optional<Rect> rect = rectText ? parsePlistRect(*rectText) : std::nullopt;
  // A negative origin must stop here, since the frame cache later compares only the right and
  // bottom edges with the texture.
  if (!rect || rect->origin.x < 0.0f || rect->origin.y < 0.0f || isNegative(rect->size)) return "bad rectangle";
  frame.rect = *rect;

  frame.rotated = false;
  // A missing key means not rotated, but a key with a value of another type refuses the frame:
  // guessing would swap width and height unnoticed.
  if (const PlistValue* rotated = member(entry, "rotated", "textureRotated")) {
    std::optional<bool> flag = rotated->asBoolean();
    if (!flag) return "rotation is not a boolean";
    frame.rotated = *flag;
  }

  // Zero means the trimmed picture sits in the centre of the untrimmed one. Unlike the rectangle,
  // an offset may be negative.
  frame.offset = Vec2();
  if (const PlistValue* offset = member(entry, "offset", "spriteOffset")) {
    const std::string* text = offset->asString();
    std::optional<Vec2> point = text ? parsePlistPoint(*text) : std::nullopt;
    if (!point) return "bad offset";
    frame.offset = *point;
  }

  // Without a source size the picture counts as untrimmed: a 30×50 rectangle then measures 30×50.
  frame.originalSize = frame.rect.size;
  if (const PlistValue* source = member(entry, "sourceSize", "spriteSourceSize")) {
    const std::string* text = source->asString();
    std::optional<Size> size = text ? parsePlistSize(*text) : std::nullopt;
    if (!size || isNegative(*size)) return "bad source size";
    frame.originalSize = *size;
  }
  return nullptr;
}

}  // namespace

std::optional<SpriteSheet> parseSpriteSheet(std::string_view xml, const std::string& sheetName,
                                            std::vector<std::string>* problems) {
  auto report = [&](const std::string& line) {
    if (problems) {
      problems->push_back(line);
    } else {
      log("%s", line.c_str());
    }
  };
  std::optional<PlistValue> root = readPlist(xml);
  const PlistValue* frames = root ? root->find("frames") : nullptr;
  if (!frames || !frames->isDict()) {
    report("sprite sheet " + sheetName + ": not a property list with a \"frames\" dict; frames not added");
    return std::nullopt;
  }

  SpriteSheet sheet;
  if (const PlistValue* metadata = root->find("metadata")) {
    const PlistValue* texture = metadata->find("textureFileName");
    // A texture name that is not a string is treated like a missing one: it stays empty, and
    // textureBesideSheet() falls back to the sheet's own name.
    if (const std::string* name = texture ? texture->asString() : nullptr) sheet.textureFileName = *name;
  }

  for (std::size_t i = 0; i < frames->keys().size(); ++i) {
    SpriteSheetFrame frame;
    frame.name = frames->keys()[i];
    // keys() and items() run in parallel, so index i gives a name and its entry. An empty name is
    // refused before the entry is read.
    const char* problem = frame.name.empty() ? "no name" : readFrame(frames->items()[i], frame);
    if (problem) {
      report("sprite sheet " + sheetName + ": frame '" + frame.name + "' skipped: " + problem);
      continue;
    }
    sheet.frames.push_back(std::move(frame));
  }
  return sheet;
}

std::string textureBesideSheet(const std::string& sheetPath, const std::string& namedTexture) {
  std::filesystem::path sheet(sheetPath);
  // With no name given, "ui/menu.plist" gives "ui/menu.png".
  if (namedTexture.empty()) return sheet.replace_extension(".png").string();
  // For "ui/menu.plist" the name "../tex/a.png" gives "tex/a.png". An absolute name replaces the
  // sheet's folder altogether, as the path operator / does.
  return (sheet.parent_path() / namedTexture).lexically_normal().string();
}

}  // namespace engine
