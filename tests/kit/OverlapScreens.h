#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/kit/GameKit.h"

namespace kit {

// A screen the overlap checks play on: the device's language and the frame's height at the design width.
struct OverlapScreen {
  const char* name;
  int language;
  float height;
};

// Both languages on a 3:2 and a 9:16 phone, as a suite's parameters, with the case names they give.
inline auto overlapScreens() {
  return testing::Values(OverlapScreen{"ja_short", GameKit::Japanese, 960},
                         OverlapScreen{"ja_tall", GameKit::Japanese, 1138},
                         OverlapScreen{"en_short", GameKit::English, 960},
                         OverlapScreen{"en_tall", GameKit::English, 1138});
}
inline std::string overlapScreenName(const testing::TestParamInfo<OverlapScreen>& info) { return info.param.name; }

}  // namespace kit
