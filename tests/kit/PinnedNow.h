#pragma once

#include <cstdint>

namespace kit {

// The moment the test clock stands at (Kit, ScriptRun's --now and the suites that pin the clock themselves):
// 2023-11-14 22:13:20 UTC.
inline constexpr std::int64_t kPinnedNow = 1700000000;

}  // namespace kit
