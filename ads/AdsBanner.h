#pragma once

// A network's banner as the game sees it: drawn by the device side, created, shown and hidden from
// here. `visible` is what the screens want (only the permanent forms change it); the temporary forms
// let an overlay take the banner off for a while and bring it back only if a screen wants it up.
class AdsBanner {
 public:
  AdsBanner() = default;
  virtual ~AdsBanner() = default;
  AdsBanner(const AdsBanner&) = delete;
  AdsBanner& operator=(const AdsBanner&) = delete;

  // The base forms only keep the intent: show(true) sets it, hide(true) clears it.
  virtual void show(bool permanent);
  virtual void hide(bool permanent);

  void setVisible(bool value) { visible = value; }
  bool isVisible() const { return visible; }
  void setId(int value) { id = value; }
  int getId() const { return id; }

 protected:
  // What the network's show call needs: a temporary show of a banner that no screen wants does nothing.
  bool shouldReachDevice(bool permanent) const { return permanent || visible; }

 private:
  bool visible = false;
  int id = -1;
};
