#pragma once

#include <optional>
#include <string_view>

#include "engine/assets/PlistValue.h"

namespace engine {

// The root value of a property list in Apple's XML form (<plist><dict>...</dict></plist>);
// nothing when the text is not such a list. An array item or dict entry that cannot be
// read (an unknown element, a number that is not one, a key without a value) is left
// out, so callers see only well-typed values and decide what a missing one means.
std::optional<PlistValue> readPlist(std::string_view xml);

}  // namespace engine
