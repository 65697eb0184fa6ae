#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Size.h"

namespace kit {

// Named sprite frames of given sizes, without pixels, in the sprite-frame cache for
// as long as the object lives (it empties the cache when it goes): for tests of nodes
// that show pictures by name.
//   kit::BlankFrames frames{{"btn_eat_off.png", {200, 90}}, {"btn_eat_on.png", {200, 90}}};
class BlankFrames {
 public:
  BlankFrames(std::initializer_list<std::pair<std::string, engine::Size>> frames);
  ~BlankFrames();
  BlankFrames(const BlankFrames&) = delete;
  BlankFrames& operator=(const BlankFrames&) = delete;

  void add(const std::string& name, const engine::Size& size);
};

}  // namespace kit
