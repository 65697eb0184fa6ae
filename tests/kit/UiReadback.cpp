#include "tests/kit/UiReadback.h"

#include "engine/ui/NodeReadback.h"

namespace kit {

bool isEnabled(const engine::Node* node) { return engine::isEnabled(node); }

std::string shownPictureName(const engine::Node* node) { return engine::shownPictureName(node); }

}  // namespace kit
