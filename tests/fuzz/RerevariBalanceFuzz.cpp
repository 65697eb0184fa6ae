// Arbitrary bytes as the idle model's balance file: loading must never crash, nor must the production and
// cost ratios of whatever items the bytes describe, at any level.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/base/Log.h"
#include "idle/RerevariRes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::setLogMuted(true);
  RerevariRes res;
  res.loadXMLText(std::string_view(reinterpret_cast<const char*>(data), size));
  for (const RerevariItemInfo& info : res.itemInfos) {
    for (int level : {0, 1, 10, 25, INT_MAX}) {
      info.getProduceRate(level);
      info.getIncCostRatio(level);
    }
  }
  return 0;
}
