#pragma once

#include <string>
#include <vector>

namespace kit {

// The command line that starts one of our built programs: the program itself, or on a cross build the emulator
// CTest runs the tests under followed by the program, so a test and the programs it starts run on the same machine
// (the kernel is never asked to hand foreign programs to an emulator).
std::vector<std::string> programCommand(const std::string& program);

}  // namespace kit
