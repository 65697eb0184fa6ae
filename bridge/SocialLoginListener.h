#pragma once

#include <string>

// Events of the game services' social login. The game starts the service and listens, but acts on none.
class SocialLoginListener {
 public:
  virtual void onSocialLoginChanged(bool loggedIn, const std::string& message) = 0;

 protected:
  ~SocialLoginListener() = default;
};
