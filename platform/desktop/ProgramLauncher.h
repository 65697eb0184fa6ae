#pragma once

#include <string>
#include <vector>

// Starts a program found on PATH with exactly these arguments (argv[0] first), without a shell, and
// does not wait for it. Children that have ended are reaped at the next launch. False, with one log line,
// when it could not be started.
bool launchProgram(const std::vector<std::string>& argv);
