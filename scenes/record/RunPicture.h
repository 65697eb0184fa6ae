#pragma once

#include <string>

#include "engine/base/RefPtr.h"

namespace engine {
class Sprite;
}
struct Record;

// The picture of one finished run, as the record screen's lists show it: the run's death picture carrying its
// days, the food that killed and the cause of death.
namespace run_picture {

inline constexpr float kDaysFontSize = 48.0f;
inline constexpr float kReasonFontSize = 30.0f;
inline constexpr float kDescriptionFontSize = 22.0f;
// Descriptions up to this many bytes keep the full size; longer ones shrink in proportion.
inline constexpr int kDescriptionFullSizeBytes = 54;

// The death picture with the three labels on it.
engine::RefPtr<engine::Sprite> create(const Record& run);

// The description's font size: 22 shrunk by its byte length beyond 54, an integer. An empty description keeps
// the full size instead of dividing by its zero length.
int descriptionFontSize(const std::string& description);

}  // namespace run_picture
