#pragma once

#include <string>

namespace assets_test {

// A plist sheet holding `frames` (the inside of the frames dict) and, unless
// `textureFileName` is null, metadata naming that texture.
inline std::string sheetPlist(const std::string& frames, const char* textureFileName = "Sheet.pvr.ccz") {
  std::string metadata;
  if (textureFileName) {
    metadata = std::string("<key>metadata</key><dict><key>format</key><integer>2</integer>") +
               "<key>textureFileName</key><string>" + textureFileName + "</string></dict>";
  }
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>" + frames +
         "</dict>" + metadata + "</dict></plist>";
}

// One frame in the format-2 keys.
inline std::string format2Frame(const std::string& name, const std::string& frame, bool rotated,
                                const std::string& offset, const std::string& sourceSize) {
  return "<key>" + name + "</key><dict><key>frame</key><string>" + frame + "</string><key>offset</key><string>" +
         offset + "</string><key>rotated</key>" + (rotated ? "<true/>" : "<false/>") + "<key>sourceSize</key><string>" +
         sourceSize + "</string></dict>";
}

}  // namespace assets_test
