/*
 * Builds the indexed key texts by passing a printf-style pattern and the caller's numbers, as
 * given, to storedKey.
 */
#include "idle/RerevariKeys.h"

#include "rules/StoredKey.h"

namespace rerevari_keys {
std::string tapUpgrade(int level) { return storedKey("REREVARI_KEY_TAP_UPGRADE[%d]", level); }
std::string itemLevel(int index) { return storedKey("REREVARI_KEY_ITEM_LEVEL[%d]", index); }
std::string itemUpgrade(int index, int upgrade) {
  return storedKey("REREVARI_KEY_ITEM_UPGRADE[%d][%d]", index, upgrade);
}
}  // namespace rerevari_keys
