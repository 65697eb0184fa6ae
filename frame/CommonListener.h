#pragma once

#include <string>

// Hears every event of the device's Java side (key, value), after the game context has routed it.
class CommonListener {
 public:
  virtual void onCommonEvent(const std::string& key, const std::string& value) = 0;

 protected:
  ~CommonListener() = default;
};
