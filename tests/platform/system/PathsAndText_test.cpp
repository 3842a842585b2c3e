/*
 * Checks the path and text helpers against tables of cases. ExtractFileName and ExtractFilePath
 * split a path after its last separator, and on Windows also after a backslash or a drive's colon.
 * UpperCase changes only ASCII letters. Pos gives a one-based position, with 0 for not found.
 */
#include <gtest/gtest.h>

#include "platform/system/Paths.h"
#include "platform/system/Text.h"

using platform::system::ExtractFileName;
using platform::system::ExtractFilePath;
using platform::system::Pos;
using platform::system::UpperCase;

namespace {

TEST(Paths, SplitAtTheLastSlash) {
  struct Case {
    std::string path, name, folder;
  };
  // The folder part keeps its trailing separator, so the folder and the name joined give the path
  // back.
  for (const Case& c : std::vector<Case>{{"/data/site/a.dgr", "a.dgr", "/data/site/"},
                                         {"a.dgr", "a.dgr", ""},
                                         {"/a.dgr", "a.dgr", "/"},
                                         {"dir/", "", "dir/"},
                                         {"", "", ""},
#ifdef _WIN32
                                         {"C:\\x\\b.dgr", "b.dgr", "C:\\x\\"},
                                         {"C:\\x/y\\", "", "C:\\x/y\\"},
                                         {"C:b.dgr", "b.dgr", "C:"},
#else
                                         {"C:\\x\\b.dgr", "C:\\x\\b.dgr", ""},
#endif
                                     }) {
    EXPECT_EQ(ExtractFileName(c.path), c.name) << c.path;
    EXPECT_EQ(ExtractFilePath(c.path), c.folder) << c.path;
  }
}

TEST(Text, UpperCaseChangesOnlyAsciiLetters) {
  EXPECT_EQ(UpperCase("file.dgr"), "FILE.DGR");
  EXPECT_EQ(UpperCase("Az{}@`z09"), "AZ{}@`Z09");
  // The Cyrillic letters are multibyte UTF-8 and stay as they are; only the ASCII letters change.
  EXPECT_EQ(UpperCase("файл.dgr"), "файл.DGR");
}

TEST(Text, PosIsOneBased) {
  struct Case {
    std::string sub, s;
    std::size_t position;
  };
  // The first match counts, and an empty sub gives 0, not 1.
  for (const Case& c : std::vector<Case>{{".DGR", "A.DGR", 2},
                                         {".DGR", ".DGR.DGR", 1},
                                         {".DGR", "A.DG", 0},
                                         {"", "ABC", 0},
                                         {"*", "Comment *", 9}}) {
    EXPECT_EQ(Pos(c.sub, c.s), c.position) << c.sub << " in " << c.s;
  }
}

}  // namespace
