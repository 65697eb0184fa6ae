// mirelo4-check-data FILE: checks a food data file before it ships. Prints every problem as
// "FILE:LINE: message" and exits 1, or prints one summary line and exits 0; 2 for a usage error.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/FileUtils.h"
#include "tools/check-data/CatalogueChecker.h"

namespace {
constexpr const char* kUsage =
    "usage: mirelo4-check-data FILE\n"
    "checks a food data file such as assets/data/sample.xml against what the game relies on: its layout, its\n"
    "numbers and their ranges, its words, and that some food can appear on day 1\n";
}  // namespace

int main(int argc, char** argv) {
  // argc is tested first, so argv[1] is there to read. Help that was asked for goes to stdout with
  // exit 0, while usage errors go to stderr.
  if (argc == 2 && std::string(argv[1]) == "--help") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (argc != 2) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  std::string path = argv[1];
  // A lone "-" passes as a file name. "-v" is refused, and the suggested "./-v" gets through
  // because it starts with a dot.
  if (path.size() > 1 && path[0] == '-') {
    std::fprintf(stderr, "mirelo4-check-data: unknown option %s (write ./%s for a file of that name)\n%s", path.c_str(),
                 path.c_str(), kUsage);
    return 2;
  }
  // With an error code the test doesn't throw. A path that doesn't exist gives false and goes on
  // to readFile, whose empty result is reported below.
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    std::fprintf(stderr, "mirelo4-check-data: %s is a folder; pass the food data file in it, such as %s/sample.xml\n",
                 path.c_str(), path.c_str());
    return 2;
  }
  std::optional<std::string> text = engine::FileUtils::readFile(path);
  if (!text) {
    std::fprintf(stderr,
                 "mirelo4-check-data: food data file %s not found or not readable; pass the path of one, "
                 "such as assets/data/sample.xml\n",
                 path.c_str());
    return 2;
  }

  CatalogueChecker checker;
  std::vector<CatalogueProblem> problems = checker.check(*text);
  for (const CatalogueProblem& problem : problems) {
    std::printf("%s:%d: %s\n", path.c_str(), problem.line, problem.message.c_str());
  }
  if (!problems.empty()) {
    std::printf("%s: %zu problem%s\n", path.c_str(), problems.size(), problems.size() == 1 ? "" : "s");
    return 1;
  }
  // Reached only without problems, so the category count is 7 here: a missing category would have
  // been one.
  std::printf("%s: ok, %d categories, %d foods\n", path.c_str(), checker.categoryCount(), checker.foodCount());
  return 0;
}
