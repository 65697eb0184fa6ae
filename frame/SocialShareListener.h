#pragma once

// Told how a share the screen started ended (Game::setSocialShareListener).
class SocialShareListener {
 public:
  virtual void onSocialShareSuccess() = 0;
  virtual void onSocialShareFailed() {}

 protected:
  ~SocialShareListener() = default;
};
