#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "CommandList.h"
#include "RunTool.h"

namespace {

const std::string Source = DGR_SOURCE_DIR;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

void AddOnce(std::vector<std::string>& names, const std::string& name) {
  if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

// The commands the completion script offers first.
std::vector<std::string> CompletionCommands() {
  const std::regex list(R"re(^\s*local commands="([^"]*)")re");
  for (const std::string& line : Lines(FileText(Source + "/packaging/completion/dgrtool"))) {
    std::smatch match;
    if (!std::regex_search(line, match, list)) continue;
    std::vector<std::string> names;
    std::istringstream words(match[1].str());
    for (std::string word; words >> word;) names.push_back(word);
    return names;
  }
  return {};
}

// The commands of the manual page's synopsis (".B dgrtool NAME ...") and of its COMMANDS section
// (".TP" then ".B NAME"), each in the order of first mention.
std::pair<std::vector<std::string>, std::vector<std::string>> ManualCommands() {
  std::vector<std::string> synopsis, section;
  std::string current;
  bool tagNext = false;
  const std::regex usage(R"(^\.B dgrtool ([a-z]+))");
  for (const std::string& line : Lines(FileText(Source + "/packaging/man/dgrtool.1.in"))) {
    if (line.starts_with(".SH")) current = line.substr(4);
    std::smatch match;
    if (current == "SYNOPSIS" && std::regex_search(line, match, usage)) AddOnce(synopsis, match[1]);
    if (current == "COMMANDS" && tagNext && line.starts_with(".B ")) AddOnce(section, line.substr(3));
    tagNext = line == ".TP";
  }
  return {synopsis, section};
}

// The command table is the one list: the completion script and the manual page, written by
// hand, name exactly its commands in its order, each with a summary of one line.
TEST(DgrtoolCommands, CompletionAndManualFollowTheTable) {
  ScratchFolder folder;
  const std::vector<std::pair<std::string, std::string>> table = ToolCommandList(folder);
  const std::vector<std::string> names = ToolCommandNames(folder);
  ASSERT_GE(names.size(), 9u);
  for (const char* name : {"history", "rank"}) EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
  for (const auto& [name, summary] : table) {
    EXPECT_TRUE(std::regex_match(name, std::regex("[a-z]+"))) << name;
    EXPECT_GT(summary.size(), 20u) << name;
  }
  EXPECT_EQ(CompletionCommands(), names);
  const auto [synopsis, section] = ManualCommands();
  EXPECT_EQ(synopsis, names);
  EXPECT_EQ(section, names);
}

}  // namespace
