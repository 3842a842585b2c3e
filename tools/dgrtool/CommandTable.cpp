/*
 * Keeps the tool's commands in one fixed table and registers them with the command line. Each
 * entry pairs a name and a one-line summary with a lambda that calls that command's Add function
 * with the shared CommandStatus. RegisterToolCommands walks the table in order, so --help lists
 * the commands in the order they stand here. After each registration it gives the new subcommand
 * its summary as its description.
 */
#include "CommandTable.h"

#include <array>
#include <string>

#include "Commands.h"

namespace dgr {

namespace {

// The array size must match the number of entries. The lambdas capture nothing, so they convert to
// the plain function pointer that Register holds. Only diff also receives Trouble, the status its
// failures give.
const std::array<ToolCommand, 9> Commands{{
    {"info", "Show what the viewer shows of each file: caption, read-outs, fields, comment",
     [](CLI::App& app, CommandStatus& status) { AddInfoCommand(app, status.Exit); }},
    {"comment", "Print the comment of a file as the viewer shows it, or replace it",
     [](CLI::App& app, CommandStatus& status) { AddCommentCommand(app, status.Exit); }},
    {"render", "Write the plot of a diagram file as a PNG: the grid and curve layers a fresh window shows after loading it",
     [](CLI::App& app, CommandStatus& status) { AddRenderCommand(app, status.Exit); }},
    {"gen",
     "Write a synthetic diagram file, or a series of one tank's dumps over time: water, fuel and air over the "
     "segments, the same for the same options",
     [](CLI::App& app, CommandStatus& status) { AddGenCommand(app, status.Exit); }},
    {"export", "Write the segments of a file as a table: number, code, fuel and air, empty where the plot leaves a gap",
     [](CLI::App& app, CommandStatus& status) { AddExportCommand(app, status.Exit); }},
    {"summary",
     "One row per file of what a technician reads in a fresh window: record time, sensor, site mode, segments, "
     "levels with tags, parameters, the comment's first line",
     [](CLI::App& app, CommandStatus& status) { AddSummaryCommand(app, status.Exit); }},
    {"diff", "List the segments where the sensor codes of two files of the same segment count differ, with B - A",
     [](CLI::App& app, CommandStatus& status) { AddDiffCommand(app, status.Exit, status.Trouble); }},
    {"history",
     "One tank's dumps over time: a PNG of the sensor codes as a heat-map beside the fuel and water levels, or "
     "their values as CSV or JSON",
     [](CLI::App& app, CommandStatus& status) { AddHistoryCommand(app, status.Exit); }},
    {"rank", "Order dumps by how their sensor codes differ from a reference's, the most different first",
     [](CLI::App& app, CommandStatus& status) { AddRankCommand(app, status.Exit); }},
}};

}  // namespace

// The span views the static table, so it stays valid for the whole run.
std::span<const ToolCommand> ToolCommands() { return Commands; }

// Each Register call must run before the lookup below, because the lookup finds the subcommand by
// the name in the table.
void RegisterToolCommands(CLI::App& app, CommandStatus& status) {
  for (const ToolCommand& command : Commands) {
    command.Register(app, status);
    // Throws for a registration that named its command otherwise, which every run would show.
    app.get_subcommand(std::string(command.Name))->description(std::string(command.Summary));
  }
}

}  // namespace dgr
