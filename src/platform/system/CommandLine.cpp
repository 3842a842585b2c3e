/*
 * SetCommandLine fills one function-local list that ParamCount and ParamStr read; its entry 0
 * becomes the executable's full path whenever the system reports one.
 */
#include "platform/system/CommandLine.h"

#include <vector>

#include "platform/system/ExecutablePath.h"

namespace platform::system {

namespace {
std::vector<std::string>& Arguments() {
  static std::vector<std::string> arguments;
  return arguments;
}
}  // namespace

void SetCommandLine(int argc, const char* const* argv) {
  auto& arguments = Arguments();
  arguments.clear();
  for (int i = 0; i < argc; ++i) {
    // A null argument is kept as an empty string, so later indices stay in line.
    arguments.emplace_back(argv[i] != nullptr ? argv[i] : "");
  }
  const std::string executable = ExecutablePath();
  if (!executable.empty()) {
    if (arguments.empty()) {
      arguments.push_back(executable);
    } else {
      arguments[0] = executable;
    }
  }
}

int ParamCount() { return Arguments().empty() ? 0 : int(Arguments().size()) - 1; }

std::string ParamStr(int index) {
  const auto& arguments = Arguments();
  // Before SetCommandLine runs, index 0 still gives the executable path.
  if (index == 0 && arguments.empty()) {
    return ExecutablePath();
  }
  if (index < 0 || std::size_t(index) >= arguments.size()) {
    return {};
  }
  return arguments[std::size_t(index)];
}

}  // namespace platform::system
