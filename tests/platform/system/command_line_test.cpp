/*
 * Checks that the arguments given to SetCommandLine come back through ParamCount and ParamStr.
 * ParamStr(0) is not the given argv[0] but the system's path of the running program, which must be
 * absolute and exist. Any index out of range gives an empty string.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/system/CommandLine.h"

#ifdef _WIN32
#include <windows.h>

#include "platform/system/WideText.h"
#endif

using platform::system::ParamCount;
using platform::system::ParamStr;
using platform::system::SetCommandLine;

namespace {

// The running program's path as the system tells it.
std::string OwnExecutable() {
#ifdef _WIN32
  // 32768 wide characters covers the longest path Windows allows; the string is then cut to the
  // length GetModuleFileNameW returns.
  std::wstring path(32768, L'\0');
  path.resize(::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
  return platform::system::Utf8OfWide(path);
#else
  // On Linux /proc/self/exe is a link to the running executable.
  return std::filesystem::read_symlink("/proc/self/exe").string();
#endif
}

struct CommandLineCase {
  std::vector<const char*> argv;
  int expectedCount;
};

TEST(CommandLineTest, CountsAndReturnsArgumentsWithTheExecutableFirst) {
  const std::string executable = OwnExecutable();
  const std::vector<CommandLineCase> cases = {
      {{"prog"}, 0},
      {{"prog", "a.txt", "D:\\data\\tank7.Dgr"}, 2},
      {{"./relative/prog", "x.dgr", "", "tools.dgr/y"}, 3},
      {{}, 0},
  };
  // An empty argv counts 0 arguments, and ParamStr(0) is still the executable; an empty argument
  // still counts.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.argv.size()) + " arguments");
    SetCommandLine(int(c.argv.size()), c.argv.data());
    EXPECT_EQ(ParamCount(), c.expectedCount);
    EXPECT_EQ(ParamStr(0), executable);
    for (int i = 1; i <= ParamCount(); ++i) {
      EXPECT_EQ(ParamStr(i), c.argv[std::size_t(i)]);
    }
    EXPECT_EQ(ParamStr(ParamCount() + 1), "");
    EXPECT_EQ(ParamStr(-1), "");
  }
}

TEST(CommandLineTest, ExecutablePathIsAbsoluteAndExists) {
  const char* argv[] = {"whatever"};
  SetCommandLine(1, argv);
  const std::filesystem::path path = ParamStr(0);
  EXPECT_TRUE(path.is_absolute());
  EXPECT_TRUE(std::filesystem::is_regular_file(path));
}

}  // namespace
