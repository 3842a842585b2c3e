#include "platform/system/FolderEntries.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <unistd.h>
#endif

#include <filesystem>
#include <string>
#include <vector>

#include "platform/system/ScratchFolder.h"

using platform::system::FolderEntriesEndingIn;

namespace {

using Names = std::vector<std::string>;

// Windows takes names that differ only in letter case for one name, and a symbolic link needs a
// right that programs seldom have there; elsewhere the folder holds both.
#ifdef _WIN32
constexpr bool CaseAndLinks = false;
#else
constexpr bool CaseAndLinks = true;
#endif

// The names among names that the folder holds.
Names Held(const Names& names) {
  Names held;
  for (const std::string& name : names)
    if (CaseAndLinks || (name != "A.dgr" && name != "dangling.dgr")) held.push_back(name);
  return held;
}

class FolderEntriesTest : public ::testing::Test {
protected:
  void SetUp() override {
    for (const std::string& name : Held({"b.DGR", "a.dgr", "C.Dgr", "_z.dgr", "A.dgr", "notes.txt", "a.dgr.bak", ".h.dgr", ".dgr",
                                         "dgr", "xdgr"})) {
      folder.Write(name, {1, 2, 3});
    }
    std::filesystem::create_directory(folder.Path("x.dgr"));
    std::filesystem::create_directory(folder.Path("sub"));
    folder.Write("sub/inner.dgr", {});
    if (CaseAndLinks) std::filesystem::create_symlink(folder.Path("gone"), folder.Path("dangling.dgr"));
  }

  ScratchFolder folder;
};

TEST_F(FolderEntriesTest, ListsEveryKindOfEntryWithTheSuffixSortedWithoutRegardToCase) {
  // Upper-cased, "." (0x2E) sorts before the letters and "_" (0x5F) after them; names equal
  // without case ("A.dgr", "a.dgr") follow byte order. Hidden names, a folder and a dangling link
  // count; sub-folders are not searched.
  const Names all = Held({".dgr", ".h.dgr", "A.dgr", "a.dgr", "b.DGR", "C.Dgr", "dangling.dgr", "x.dgr", "_z.dgr"});
  struct Case {
    std::string suffix;
    Names expected;
  };
  for (const Case& c : std::vector<Case>{{".dgr", all},
                                         {".DGR", all},
                                         {".bak", {"a.dgr.bak"}},
                                         {"dgr", Held({".dgr", ".h.dgr", "A.dgr", "a.dgr", "b.DGR", "C.Dgr", "dangling.dgr", "dgr",
                                                       "x.dgr", "xdgr", "_z.dgr"})},
                                         {".pdf", {}}}) {
    SCOPED_TRACE(c.suffix);
    EXPECT_EQ(FolderEntriesEndingIn(folder.Path(""), c.suffix), c.expected);
  }
}

TEST_F(FolderEntriesTest, AFolderThatCannotBeListedGivesNothing) {
  for (const std::string& path : {folder.Path("missing"), folder.Path("notes.txt"), std::string("/no/such/folder/at/all")}) {
    SCOPED_TRACE(path);
    EXPECT_TRUE(FolderEntriesEndingIn(path, ".dgr").empty());
  }
}

TEST_F(FolderEntriesTest, AnUnreadableFolderGivesNothing) {
#ifdef _WIN32
  GTEST_SKIP() << "POSIX permissions do not lock a folder on Windows";
#else
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
#endif
  folder.Write("x.dgr/y.dgr", {});
  std::filesystem::permissions(folder.Path("x.dgr"), std::filesystem::perms::none);
  EXPECT_TRUE(FolderEntriesEndingIn(folder.Path("x.dgr"), ".dgr").empty());
  std::filesystem::permissions(folder.Path("x.dgr"), std::filesystem::perms::owner_all);
}

TEST_F(FolderEntriesTest, AnEmptyFolderMeansTheCurrentOne) {
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(folder.Path("sub"));
  const Names names = FolderEntriesEndingIn("", ".dgr");
  const Names relative = FolderEntriesEndingIn("../sub", ".dgr");
  std::filesystem::current_path(previous);
  EXPECT_EQ(names, Names{"inner.dgr"});
  EXPECT_EQ(relative, Names{"inner.dgr"});
}

}  // namespace
