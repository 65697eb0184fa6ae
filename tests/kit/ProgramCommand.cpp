#include "tests/kit/ProgramCommand.h"

namespace kit {

std::vector<std::string> programCommand(const std::string& program) {
  // MIRELO4_EMULATOR: the emulator's command as quoted words separated by commas, from the build.
  std::vector<std::string> command{
#ifdef MIRELO4_EMULATOR
      MIRELO4_EMULATOR
#endif
  };
  command.push_back(program);
  return command;
}

}  // namespace kit
