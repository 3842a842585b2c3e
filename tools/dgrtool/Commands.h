#pragma once

#include <CLI/CLI.hpp>

namespace dgr {

// Each command registers itself as a subcommand of that name; its callback stores the exit status.
// CommandTable lists them.
void AddInfoCommand(CLI::App& app, int& exitStatus);
void AddCommentCommand(CLI::App& app, int& exitStatus);
void AddGenCommand(CLI::App& app, int& exitStatus);
void AddRenderCommand(CLI::App& app, int& exitStatus);
void AddExportCommand(CLI::App& app, int& exitStatus);
void AddSummaryCommand(CLI::App& app, int& exitStatus);
// diff sets troubleStatus, the status of a failure, to 2 when it is the command given: its 1 says
// that the files differ, as with diff and cmp.
void AddDiffCommand(CLI::App& app, int& exitStatus, int& troubleStatus);
void AddHistoryCommand(CLI::App& app, int& exitStatus);
void AddRankCommand(CLI::App& app, int& exitStatus);

}  // namespace dgr
