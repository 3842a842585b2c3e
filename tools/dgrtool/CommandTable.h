#pragma once

#include <span>
#include <string_view>

#include <CLI/CLI.hpp>

namespace dgr {

// What the commands report back to main: the exit status of the run, and the status a failure
// gives (a file or the output that cannot be read or written, an internal failure), which is 1
// unless the command given says otherwise.
struct CommandStatus {
  int Exit = 0;
  int Trouble = 1;
};

// A command of the tool: its name, the one line --help gives it, and the function that adds it
// with its options to the tool's command line.
struct ToolCommand {
  std::string_view Name;
  std::string_view Summary;
  void (*Register)(CLI::App& app, CommandStatus& status);
};

// Every command, in the order --help lists them: the one list of the tool's commands. The bash
// completion and the manual page are written by hand and tested against it.
std::span<const ToolCommand> ToolCommands();

// Adds every command to app, each described by its summary.
void RegisterToolCommands(CLI::App& app, CommandStatus& status);

}  // namespace dgr
