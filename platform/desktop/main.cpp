/*
 * Turns the command line into a launch request and, unless it is refused or asks for help, runs
 * the app on it. The exit code is 2 for a refused command line, 0 after the help text, and
 * otherwise what run returns.
 */
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/FileSizeSignal.h"
#include "platform/desktop/DesktopApp.h"
#include "platform/desktop/DesktopDelegate.h"
#include "platform/desktop/LaunchRequest.h"
#include "platform/desktop/StartScreens.h"

int main(int argc, char** argv) {
  engine::ignoreFileSizeSignal();
  std::string error;
  std::optional<LaunchRequest> request = readLaunchRequest(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!request) {
    std::fprintf(stderr, "mirelo4: %s\n", error.c_str());
    return 2;
  }
  const DesktopOptions& options = request->options;
  if (options.help) {
    std::fputs(desktopUsage().c_str(), stdout);
    return 0;
  }
  engine::setLogVerbose(options.verbose);
  // The options checked the name.
  DesktopDelegate delegate(*findStartScreen(options.start), options);
  // Only the script is moved out of request; options still refers into it, so request has to stay
  // alive here.
  DesktopApp app(options, std::move(request->script));
  return app.run(delegate);
}
