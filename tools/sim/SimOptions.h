#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/sim/Strategy.h"

// What mirelo4-sim was asked to do.
struct SimOptions {
  Strategy strategy = *Strategy::parse("always-eat");
  int runs = 10000;
  long seed = 1;
  // As given, or the shipped catalogue when none was.
  std::string dataFile;
  bool json = false;
  // Where to write the histogram of days survived per strategy; empty for none.
  std::string plotFile;
  int dayCap = 10000;
  bool help = false;
};

// The options of a command line (without the program name), or nothing with a message in error that says
// what is wrong and what to pass.
std::optional<SimOptions> parseSimOptions(const std::vector<std::string>& arguments, std::string& error);

// The text --help prints.
std::string simUsage();
