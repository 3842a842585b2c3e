#pragma once

#ifndef _WIN32
#include <sys/wait.h>
#endif

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/system/ScratchFolder.h"
#include "platform/system/Utf8Path.h"

struct ToolRun {
  int status = -1;
  std::string out;
  std::string err;
};

inline std::string ShellQuoted(const std::string& word) {
  std::string quoted = "'";
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

inline std::string FileText(const std::string& path) {
  std::ifstream in(platform::system::PathOfUtf8(path), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

#ifdef _WIN32
// Runs program with arguments, without a shell, its standard output and error written to the
// files outPath and errPath and its standard input read from the file input ("": none); gives
// its exit status, or -1 when it cannot be started.
int RunWindowsProgram(const std::string& program, const std::vector<std::string>& arguments, const std::string& outPath,
                      const std::string& errPath, const std::string& input);
#endif

// Runs program with arguments through the shell, with stdout and stderr caught in files of
// folder and standard input read from the file input when given, and gives its exit status and
// both outputs. On Windows the program is started directly and environment must be empty.
inline ToolRun RunProgram(const ScratchFolder& folder, const std::string& program, const std::vector<std::string>& arguments,
                          const std::string& environment = "", const std::string& input = "") {
#ifdef _WIN32
  if (!environment.empty()) return {};
  ToolRun run;
  run.status = RunWindowsProgram(program, arguments, folder.Path("stdout.txt"), folder.Path("stderr.txt"), input);
  run.out = FileText(folder.Path("stdout.txt"));
  run.err = FileText(folder.Path("stderr.txt"));
  return run;
#else
  std::string command = environment + " " + ShellQuoted(program);
  for (const std::string& argument : arguments) command += " " + ShellQuoted(argument);
  std::string outPath = folder.Path("stdout.txt");
  std::string errPath = folder.Path("stderr.txt");
  command += " >" + ShellQuoted(outPath) + " 2>" + ShellQuoted(errPath);
  if (!input.empty()) command += " <" + ShellQuoted(input);
  int raw = std::system(command.c_str());
  ToolRun run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = FileText(outPath);
  run.err = FileText(errPath);
  return run;
#endif
}

inline ToolRun RunDgrtool(const ScratchFolder& folder, const std::vector<std::string>& arguments) {
  return RunProgram(folder, DGRTOOL_PATH, arguments);
}

// RunDgrtool with standard input read from the file input.
inline ToolRun RunDgrtoolReading(const ScratchFolder& folder, const std::string& input, const std::vector<std::string>& arguments) {
  return RunProgram(folder, DGRTOOL_PATH, arguments, "", input);
}
