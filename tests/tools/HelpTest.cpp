/*
 * Runs each listed program with --help and checks that it exits with 0 and prints its usage.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/kit/CaseName.h"
#include "tests/tools/RunTool.h"

namespace {

struct Tool {
  const char* what;
  const char* usage;
};

class ToolHelp : public ::testing::TestWithParam<Tool> {};

TEST_P(ToolHelp, PrintsTheUsageAndExitsZero) {
  tools_test::ToolRun run = tools_test::runTool(GetParam().what, {"--help"});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // rfind from position 0 can only match at the very start, and the output includes standard
  // error, so a warning printed before the usage fails the test.
  EXPECT_EQ(run.output.rfind(GetParam().usage, 0), 0u) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Tools, ToolHelp,
                         ::testing::Values(Tool{"mirelo4", "usage: mirelo4 "},
                                           Tool{"mirelo4-check-data", "usage: mirelo4-check-data FILE"},
                                           Tool{"mirelo4-sim", "usage: mirelo4-sim "},
                                           Tool{"mirelo4-maker-server", "usage: mirelo4-maker-server "}),
                         kit::CaseName());

}  // namespace
