#pragma once

#include <string>

// One finished run of the book of runs.
struct Record {
  std::string reason;       // the food that killed, or the starvation text
  std::string description;  // the cause of death, or a single space for starvation
  std::string date;         // local time of the death, "%i/%i/%i  %02i:%02i"
  int days = 0;             // days survived
  int deathIndex = 0;       // death picture number; 0 is the default picture
};
