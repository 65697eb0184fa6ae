#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/DesktopOptions.h"
#include "platform/desktop/Script.h"

// What a command line asks the desktop app to run: its options, over those its script's first line gives
// ("#! --start game --lang ja"; the command line's own win), and the script's commands, read before anything
// starts so that a bad line costs no start-up. Under --record, a seed or a clock that neither leaves free is
// fixed here at the present time, so that the recording can write it down.
struct LaunchRequest {
  DesktopOptions options;
  std::optional<std::vector<ScriptCommand>> script;
};

// Nothing, with a message saying what is wrong and what to do, when the options or the script cannot be used.
std::optional<LaunchRequest> readLaunchRequest(const std::vector<std::string>& arguments, std::string& error);
