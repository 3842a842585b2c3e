/*
 * Drives the bash completion script by sourcing it in a bash run, setting COMP_WORDS and
 * COMP_CWORD as bash would for a command line, calling _dgrtool and reading COMPREPLY back one
 * word per line. One test checks the words offered for fixed command lines against files made in a
 * scratch "files" folder. The other checks that every long option that a command's --help lists is
 * offered after "--". Both take the command names from the --help parsing in CommandList.h, so the
 * expectations follow the tool's own table.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <sstream>

#include "CommandList.h"
#include "RunTool.h"

namespace {

const std::string Script = std::string(DGR_SOURCE_DIR) + "/packaging/completion/dgrtool";

// What the completion offers for the command line words, the last one being completed, sorted.
std::set<std::string> Offered(const ScratchFolder& folder, const std::vector<std::string>& words) {
  std::string line;
  for (const std::string& word : words) line += " " + ShellQuoted(word);
  // COMP_CWORD is the index of the last word, so the last entry of words is the one being
  // completed; an empty last word asks for everything that fits at that place.
  const std::string program = "source " + ShellQuoted(Script) + "; COMP_WORDS=(" + line +
                              "); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _dgrtool; printf '%s\\n' \"${COMPREPLY[@]}\"";
  // The shell starts in the files folder, so file name completion sees a.dgr and b.DGR there.
  // Empty output lines are dropped, so a completion that offers nothing yields an empty set.
  const ToolRun run = RunProgram(folder, "bash", {"-c", program}, "cd " + ShellQuoted(folder.Path("files")) + " &&");
  EXPECT_EQ(run.status, 0) << run.err;
  std::set<std::string> offered;
  std::istringstream in(run.out);
  for (std::string word; std::getline(in, word);)
    if (!word.empty()) offered.insert(word);
  return offered;
}

using Words = std::set<std::string>;

TEST(DgrtoolCompletion, OffersCommandsValuesAndFiles) {
#ifdef _WIN32
  GTEST_SKIP() << "the completion is a bash script, and Windows has no bash";
#endif
  ScratchFolder folder;
  std::filesystem::create_directory(folder.Path("files"));
  folder.Write("files/a.dgr", {});
  folder.Write("files/b.DGR", {});
  struct Case {
    std::vector<std::string> words;
    Words offered;
  };
  // The first word offers the global options as well as every command name.
  Words commands = {"--help", "--version"};
  for (const std::string& name : ToolCommandNames(folder)) commands.insert(name);
  for (const Case& c : std::vector<Case>{
           {{"dgrtool", ""}, commands},
           {{"dgrtool", "su"}, {"summary"}},
           {{"dgrtool", "render", "a.dgr", "--zoom", ""}, {"1", "2", "4", "all"}},
           {{"dgrtool", "render", "--layer", "f"}, {"fuel"}},
           {{"dgrtool", "render", "--mode", ""}, {"azs", "nb"}},
           {{"dgrtool", "export", "--format", ""}, {"csv", "json"}},
           {{"dgrtool", "diff", "--format", ""}, {"text", "csv", "json"}},
           {{"dgrtool", "info", ""}, {"a.dgr", "b.DGR"}},
           {{"dgrtool", "gen", "-o", "b"}, {"b.DGR"}},
           {{"dgrtool", "diff", "--threshold", ""}, {}},
           {{"dgrtool", "gen", "--every", ""}, {"30m", "1h", "6h", "12h", "1d", "7d"}},
           {{"dgrtool", "gen", "--start", ""}, {}},
           {{"dgrtool", "summary", "--sort", ""}, {"time", "name", "sensor"}},
           {{"dgrtool", "summary", "--since", ""}, {}},
       }) {
    EXPECT_EQ(Offered(folder, c.words), c.offered) << c.words.back() << " after " << c.words[c.words.size() - 2];
  }
}

// Every long option a command's help lists is offered after "--".
TEST(DgrtoolCompletion, KnowsEveryOptionOfEveryCommand) {
#ifdef _WIN32
  GTEST_SKIP() << "the completion is a bash script, and Windows has no bash";
#endif
  ScratchFolder folder;
  std::filesystem::create_directory(folder.Path("files"));
  for (const std::string& command : ToolCommandNames(folder)) {
    const ToolRun help = RunDgrtool(folder, {command, "--help"});
    ASSERT_EQ(help.status, 0);
    const Words offered = Offered(folder, {"dgrtool", command, "--"});
    // Matches help lines that open with two spaces, an optional short flag and comma, then a long
    // option; group 2 is the long option, so "  -o,--output FILE" gives "--output".
    const std::regex option(R"(^  (-[a-z],)?(--[a-z][a-z-]*))");
    int listed = 0;
    std::istringstream lines(help.out);
    for (std::string line; std::getline(lines, line);) {
      std::smatch match;
      if (!std::regex_search(line, match, option)) continue;
      EXPECT_TRUE(offered.count(match[2])) << command << " " << match[2];
      ++listed;
    }
    // At least two options must be found, so a help text that the pattern stops matching fails
    // rather than passing with nothing checked.
    EXPECT_GT(listed, 1) << command;
  }
}

}  // namespace
