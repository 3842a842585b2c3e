#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <CLI/CLI.hpp>

#include "Streams.h"

namespace dgr {

// How a command that writes one file per input is told where: -o names the one output of a
// single input; --output-dir names a folder that takes an output for each input, named after it,
// and then folders given stand for their diagram files (-r: and those of their sub-folders).
struct OutputChoice {
  std::vector<std::string> Inputs;
  std::string Output;
  std::string OutputFolder;
  bool Recursive = false;
};

// Adds --output-dir and -r to command, beside its -o option output, which they exclude.
void AddOutputFolderOptions(CLI::App& command, OutputChoice& choice, CLI::Option* output);

// Whether the inputs and -o make one input with one output; if not, reports why as a usage
// problem of command (the caller exits with UsageErrorStatus). An absent -o is standard output
// for a command whose -o defaults to it, and missing for the others.
bool OneInputOneOutput(std::string_view command, const OutputChoice& choice, bool outputGiven);

// The name of the output for input: its file name with the last extension, if any, replaced by
// extension (".png"), in folder.
std::string OutputPathFor(const std::string& input, const std::string& folder, std::string_view extension);

// Writes the output of one input; gives whether it did, having reported why not.
using WriteOneOutput = std::function<bool(const std::string& input, const std::string& output)>;

// Writes an output into choice.OutputFolder for each input, giving the exit status. Refused
// before anything is read or written, with a usage problem: standard input, which has no name;
// with a file problem: a folder that is missing, no folder, read-only or not writable. Then each
// input's output is refused when it would be written for another input as well (names equal
// without regard to ASCII letter case, or the same file under two names), or when it is one of
// the inputs or of alsoRead under any name; an input named twice is written once. One failing
// input does not stop the others: each failure is reported by a line, then their count, and
// the status is 1.
int WriteEachOutput(std::string_view command, const OutputChoice& choice, std::string_view extension,
                    const std::vector<InputFile>& alsoRead, const WriteOneOutput& write);

}  // namespace dgr
