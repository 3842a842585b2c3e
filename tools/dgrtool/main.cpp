#include <cerrno>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <new>
#include <string>

#include "Commands.h"
#include "Report.h"
#include "Version.h"
#include "platform/system/DisplayText.h"
#include "platform/system/SystemError.h"

using dgr::AddCommentCommand;
using dgr::AddDiffCommand;
using dgr::AddExportCommand;
using dgr::AddGenCommand;
using dgr::AddInfoCommand;
using dgr::AddRenderCommand;
using dgr::AddSummaryCommand;
using platform::system::EscapedForDisplay;

namespace {

// The exit status of a failure: a file or the output that cannot be read or written, an internal
// failure. 1 unless the command says otherwise.
int troubleStatus = 1;

std::string CommandNames(const CLI::App& app) {
  std::string names;
  for (const CLI::App* command : app.get_subcommands({})) names += (names.empty() ? "" : ", ") + command->get_name();
  return names;
}

// The one line that tells what is wrong with a command line. Without a command, the first word
// that is no option is taken for a command the tool does not know.
std::string UsageProblem(const CLI::App& app, const CLI::ParseError& error) {
  const std::vector<CLI::App*> parsed = app.get_subcommands();
  if (!parsed.empty()) return parsed.front()->get_name() + ": " + EscapedForDisplay(error.what());
  for (const std::string& word : app.remaining()) {
    if (word.empty() || word.front() != '-')
      return "unknown command '" + EscapedForDisplay(word) + "'; the commands are " + CommandNames(app);
  }
  if (!app.remaining().empty()) return "unknown option '" + EscapedForDisplay(app.remaining().front()) + "'";
  return "no command given; the commands are " + CommandNames(app) + " (dgrtool --help tells more)";
}

int Run(int argc, char** argv) {
  CLI::App app{"dgrtool: read, annotate, render, export and generate sensor diagram files (.dgr)", "dgrtool"};
  app.set_version_flag("--version", "dgrtool " + std::string(dgr::Version));
  app.require_subcommand(1);
  int exitStatus = 0;
  AddInfoCommand(app, exitStatus);
  AddCommentCommand(app, exitStatus);
  AddGenCommand(app, exitStatus);
  AddRenderCommand(app, exitStatus);
  AddExportCommand(app, exitStatus);
  AddSummaryCommand(app, exitStatus);
  AddDiffCommand(app, exitStatus, troubleStatus);
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& done) {
    return app.exit(done);
  } catch (const CLI::ParseError& error) {
    std::cerr << "dgrtool: " << UsageProblem(app, error) << "\n";
    return dgr::UsageErrorStatus;
  }
  return exitStatus;
}

// Output that did not reach its file (a full disk, a closed pipe) is a failure too.
int CheckOutput(int exitStatus) {
  errno = 0;
  if (std::cout.flush()) return exitStatus;
  const int error = errno;
  std::cerr << "dgrtool: the output cannot be written" << (error ? ": " + platform::system::SystemErrorText(error) : "") << "\n";
  return troubleStatus;
}

}  // namespace

int main(int argc, char** argv) {
  // The last resort: whatever escapes, or ends the program through std::terminate, is reported
  // and gives a failing exit status rather than an abort.
  std::set_terminate([] {
    std::cerr << "dgrtool: internal failure\n";
    std::_Exit(troubleStatus);
  });
  try {
    return CheckOutput(Run(argc, argv));
  } catch (const std::bad_alloc&) {
    std::cerr << "dgrtool: out of memory\n";
  } catch (const std::exception& problem) {
    std::cerr << "dgrtool: internal failure: " << EscapedForDisplay(problem.what()) << "\n";
  } catch (...) {
    std::cerr << "dgrtool: internal failure\n";
  }
  return troubleStatus;
}
