/*
 * Tests ListDiagramTree, which walks a folder for diagram files, and InFolderOrder, the name
 * comparison behind its order. Each case lays empty files and folders in a fresh scratch folder
 * with Lay and lists the root. It then compares the listed files, unread folders and failed
 * folders with full paths that Under builds from the same relative entries.
 */
#include "browse/FolderTree.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/system/ScratchFolder.h"
#include "platform/system/SymbolicLink.h"

using dgr::DiagramTree;
using dgr::InFolderOrder;
using dgr::ListDiagramTree;

namespace {

using Paths = std::vector<std::string>;

// A folder of files and sub-folders, each given by its path under the scratch folder; a path
// ending in '/' is a folder.
void Lay(const ScratchFolder& folder, const Paths& entries) {
  for (const std::string& entry : entries) {
    const std::filesystem::path path = folder.Path(entry);
    // A file entry gets its whole parent chain made first, so "root/a/deep/w.dgr" needs no
    // separate folder entries.
    std::filesystem::create_directories(entry.ends_with('/') ? path : path.parent_path());
    // Files are left empty; the walk goes by names only.
    if (!entry.ends_with('/')) folder.Write(entry, {});
  }
}

Paths Under(const ScratchFolder& folder, const Paths& entries) {
  Paths paths;
  for (const std::string& entry : entries) paths.push_back(folder.Path(entry));
  return paths;
}

// A folder's own diagram files come first, in the viewer's order, then each sub-folder's in turn,
// depth first, the sub-folders in the same order; without recursion the sub-folders are named
// as not read. Hidden sub-folders are passed over, a folder named like a diagram file is a folder.
TEST(ListDiagramTree, OwnFilesFirstThenEachSubFolderDepthFirst) {
  struct Case {
    const char* what;
    Paths entries;
    bool recursive;
    Paths found;
    Paths unread;
  };
  // In "own files and folders", A.dgr comes before z.dgr and a, B, C sort as A, B, C once
  // upper-cased. B is named as unread though it holds no diagram, and notes.txt is not listed.
  // With recursion, a's own v.dgr and y.dgr come before deep/w.dgr.
  for (const Case& c : std::vector<Case>{
           {"only deeper down", {"root/siteA/tank1/a.dgr", "root/siteA/tank1/b.DGR"}, false, {}, {"root/siteA"}},
           {"only deeper down, read", {"root/siteA/tank1/a.dgr", "root/siteA/tank1/b.DGR"}, true,
            {"root/siteA/tank1/a.dgr", "root/siteA/tank1/b.DGR"}, {}},
           {"own files and folders",
            {"root/z.dgr", "root/B/", "root/a/y.dgr", "root/C/x.dgr", "root/A.dgr", "root/notes.txt"}, false,
            {"root/A.dgr", "root/z.dgr"}, {"root/a", "root/B", "root/C"}},
           {"own files and folders, read",
            {"root/z.dgr", "root/B/", "root/a/y.dgr", "root/a/deep/w.dgr", "root/a/v.dgr", "root/C/x.dgr", "root/A.dgr"}, true,
            {"root/A.dgr", "root/z.dgr", "root/a/v.dgr", "root/a/y.dgr", "root/a/deep/w.dgr", "root/C/x.dgr"}, {}},
           {"hidden and look-alike folders", {"root/.trash/a.dgr", "root/x.dgr/b.dgr", "root/c.dgr"}, false,
            {"root/c.dgr"}, {"root/x.dgr"}},
           {"hidden and look-alike folders, read", {"root/.trash/a.dgr", "root/x.dgr/b.dgr", "root/c.dgr"}, true,
            {"root/c.dgr", "root/x.dgr/b.dgr"}, {}},
           {"empty", {"root/"}, true, {}, {}},
       }) {
    // Each case gets its own scratch folder so one case's entries cannot show up in another's
    // listing.
    ScratchFolder folder;
    Lay(folder, c.entries);
    const DiagramTree tree = ListDiagramTree(folder.Path("root"), c.recursive);
    EXPECT_EQ(tree.Paths, Under(folder, c.found)) << c.what;
    EXPECT_EQ(tree.UnreadFolders, Under(folder, c.unread)) << c.what;
    EXPECT_TRUE(tree.FailedFolders.empty()) << c.what;
  }
}

// A link back up the tree is followed once at most: the walk ends, and lists each file once.
TEST(ListDiagramTree, LinksCannotMakeTheWalkLoop) {
  ScratchFolder folder;
  Lay(folder, {"root/a.dgr", "root/sub/b.dgr"});
  if (!MakeSymbolicLink(folder.Path("root"), folder.Path("root/sub/up"), true))
    GTEST_SKIP() << "this system makes no symbolic link to a folder that its file routines follow";
  ASSERT_TRUE(MakeSymbolicLink(folder.Path("root/sub"), folder.Path("root/again"), true));
  // The root is passed with a trailing separator, yet the listed paths match those built without
  // it.
  const DiagramTree tree = ListDiagramTree(folder.Path("root/"), true);
  // "again" sorts before "sub", so b.dgr is reached and listed under again. Walking sub
  // afterwards, and following up back to root, adds nothing more.
  EXPECT_EQ(tree.Paths, Under(folder, {"root/a.dgr", "root/again/b.dgr"}));
}

TEST(ListDiagramTree, AFolderThatCannotBeReadIsNamed) {
#ifdef _WIN32
  GTEST_SKIP() << "POSIX permissions do not lock a folder on Windows";
#else
  // Root reads any folder despite its permissions, so the lock would not show.
  if (::geteuid() == 0) GTEST_SKIP() << "root reads any folder";
#endif
  ScratchFolder folder;
  Lay(folder, {"root/a.dgr", "root/locked/b.dgr"});
  std::filesystem::permissions(folder.Path("root/locked"), std::filesystem::perms::none);
  const DiagramTree tree = ListDiagramTree(folder.Path("root"), true);
  // Access is restored before any check, so an early return from a failed ASSERT cannot leave a
  // folder that the scratch folder fails to remove.
  std::filesystem::permissions(folder.Path("root/locked"), std::filesystem::perms::owner_all);
  EXPECT_EQ(tree.Paths, Under(folder, {"root/a.dgr"}));
  ASSERT_EQ(tree.FailedFolders.size(), 1u);
  // The locked folder is named with a trailing separator, together with the system's error text.
  EXPECT_EQ(tree.FailedFolders[0].first, folder.Path("root/locked/"));
  EXPECT_EQ(tree.FailedFolders[0].second, "Permission denied");
}

TEST(InFolderOrder, ComparesUpperCasedBytesThenBytes) {
  struct Case {
    std::string a;
    std::string b;
    bool before;
  };
  // Upper-cased, '_' (0x5F) comes after 'C' (0x43), and the byte 0xC0 comes after 'Z' (0x5A) as an
  // unsigned byte. "A.dgr" and "a.dgr" tie once upper-cased, so the raw bytes decide. '/' (0x2F)
  // sorts below '2' (0x32). Equal names are not before each other.
  for (const Case& c : std::vector<Case>{{"a.dgr", "B.dgr", true},
                                         {"B.dgr", "a.dgr", false},
                                         {"A.dgr", "a.dgr", true},
                                         {"a.dgr", "A.dgr", false},
                                         {"_x.dgr", "c.dgr", false},
                                         {"z.dgr", "\xC0.dgr", true},
                                         {"site/b.dgr", "site2/a.dgr", true},
                                         {"a.dgr", "a.dgr", false}}) {
    EXPECT_EQ(InFolderOrder(c.a, c.b), c.before) << c.a << " " << c.b;
  }
}

}  // namespace
