#pragma once

#include <string>
#include <vector>

namespace tools_test {

struct ToolRun {
  int exitCode;
  // Standard output and standard error together, in the order written.
  std::string output;
};

// The path of a program built into the top of the build folder; throws with what to do when it is not built.
std::string builtTool(const std::string& name);

// Runs a built program with the arguments and waits for it.
ToolRun runTool(const std::string& name, const std::vector<std::string>& arguments);

}  // namespace tools_test
