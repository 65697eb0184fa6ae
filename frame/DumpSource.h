#pragma once

#include <rapidjson/document.h>

// A screen that tells the desktop's scene dump (docs/script.md) about the state only it holds. The dump asks
// the first node of the running scene that implements it.
class DumpSource {
 public:
  virtual ~DumpSource() = default;
  // Adds the screen's members to the dump's "game" object; the game screen adds "day" and the day's food's
  // "name" and "currentRisk".
  virtual void dumpDay(rapidjson::Value& game, rapidjson::Document::AllocatorType& allocator) const = 0;
};
