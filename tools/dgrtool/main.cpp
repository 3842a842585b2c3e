#include <cstdlib>
#include <exception>
#include <iostream>
#include <new>
#include <string>

#include "CommandTable.h"
#include "Report.h"
#include "Version.h"
#include "platform/system/DisplayText.h"
#include "platform/system/ProgramArguments.h"
#include "platform/system/SystemError.h"

using platform::system::EscapedForDisplay;

namespace {

// The exit statuses, the one of a failure read also where a failure ends the program.
dgr::CommandStatus status;

std::string CommandNames() {
  std::string names;
  for (const dgr::ToolCommand& command : dgr::ToolCommands()) names += (names.empty() ? "" : ", ") + std::string(command.Name);
  return names;
}

// The one line that tells what is wrong with a command line. Without a command, the first word
// that is no option is taken for a command the tool does not know.
std::string UsageProblem(const CLI::App& app, const CLI::ParseError& error) {
  const std::vector<CLI::App*> parsed = app.get_subcommands();
  if (!parsed.empty()) return parsed.front()->get_name() + ": " + EscapedForDisplay(error.what());
  for (const std::string& word : app.remaining()) {
    if (word.empty() || word.front() != '-')
      return "unknown command '" + EscapedForDisplay(word) + "'; the commands are " + CommandNames();
  }
  if (!app.remaining().empty()) return "unknown option '" + EscapedForDisplay(app.remaining().front()) + "'";
  return "no command given; the commands are " + CommandNames() + " (dgrtool --help tells more)";
}

int Run(int argc, char** argv) {
  CLI::App app{"dgrtool: read, annotate, render, export and generate sensor diagram files (.dgr)", "dgrtool"};
  app.set_version_flag("--version", "dgrtool " + std::string(dgr::Version));
  app.require_subcommand(1);
  // /name is a path on every system, never an option (CLI11 reads it as one on Windows).
  app.allow_windows_style_options(false);
  dgr::RegisterToolCommands(app, status);
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& done) {
    return app.exit(done);
  } catch (const CLI::ParseError& error) {
    std::cerr << "dgrtool: " << UsageProblem(app, error) << "\n";
    return dgr::UsageErrorStatus;
  }
  return status.Exit;
}

// Output that did not reach its file (a full disk, a closed pipe) is a failure too.
int CheckOutput(int exitStatus) {
  platform::system::ClearLastSystemError();
  if (std::cout.flush()) return exitStatus;
  const int error = platform::system::LastSystemError();
  std::cerr << "dgrtool: the output cannot be written" << (error ? ": " + platform::system::SystemErrorText(error) : "") << "\n";
  return status.Trouble;
}

}  // namespace

int main(int argc, char** argv) {
  // The last resort: whatever escapes, or ends the program through std::terminate, is reported
  // and gives a failing exit status rather than an abort.
  std::set_terminate([] {
    std::cerr << "dgrtool: internal failure\n";
    platform::system::RestoreStandardStreams();
    std::_Exit(status.Trouble);
  });
  try {
    platform::system::UseBinaryStandardStreams();
    platform::system::ProgramArguments arguments(argc, argv);
    return CheckOutput(Run(arguments.Count(), arguments.Values()));
  } catch (const std::bad_alloc&) {
    std::cerr << "dgrtool: out of memory\n";
  } catch (const std::exception& problem) {
    std::cerr << "dgrtool: internal failure: " << EscapedForDisplay(problem.what()) << "\n";
  } catch (...) {
    std::cerr << "dgrtool: internal failure\n";
  }
  return status.Trouble;
}
