/*
 * Runs the tool with --help and collects the indented lines after the "Subcommands:" heading as
 * name and summary pairs, stopping at the first line that is not indented; ToolCommandNames keeps
 * only the names, in the same order.
 */
#pragma once

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "RunTool.h"

// The tool's commands with their summaries, as --help lists them from the tool's command table,
// in its order.
inline std::vector<std::pair<std::string, std::string>> ToolCommandList(const ScratchFolder& folder) {
  const ToolRun help = RunDgrtool(folder, {"--help"});
  std::vector<std::pair<std::string, std::string>> commands;
  std::istringstream lines(help.out);
  bool listing = false;
  for (std::string line; std::getline(lines, line);) {
    if (line == "Subcommands:") {
      listing = true;
    } else if (listing && line.starts_with("  ")) {
      const std::size_t nameEnd = line.find(' ', 2);
      // The name runs from column 2 to the next space, and the summary starts at the first
      // non-space after it, so "  rank  Orders files" gives ("rank", "Orders files").
      commands.emplace_back(line.substr(2, nameEnd - 2), line.substr(line.find_first_not_of(' ', nameEnd)));
    } else if (listing) {
      break;
    }
  }
  return commands;
}

inline std::vector<std::string> ToolCommandNames(const ScratchFolder& folder) {
  std::vector<std::string> names;
  for (const auto& [name, summary] : ToolCommandList(folder)) names.push_back(name);
  return names;
}
