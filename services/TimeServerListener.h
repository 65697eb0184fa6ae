#pragma once

// Told the time server's answer after each successful reply.
class TimeServerListener {
 public:
  virtual ~TimeServerListener() = default;
  // date is timestamp / 10000 and time its last four decimal digits; a negative timestamp (-1 for a
  // reply that is not a number) comes as all three.
  virtual void onServerTimeReceived(int timestamp, int date, int time) = 0;
};
