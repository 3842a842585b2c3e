/*
 * Tests that DialogFolderOf maps a chosen file path to the folder the open dialog should start in.
 * That folder is the file's own folder, normalised and ending in a separator, whenever that folder
 * exists, even if the file itself is gone. A missing folder or an empty path gives no folder.
 */
#include "browse/DialogFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/system/ScratchFolder.h"

namespace {

TEST(DialogFolderOf, TheChosenFilesFolderWhenItExists) {
  ScratchFolder folder;
  std::filesystem::create_directory(folder.Path("sub"));
  const std::string base = std::filesystem::path(folder.Path("")).lexically_normal().string();
  // Appending an empty part to the current directory gives it a trailing separator; a relative
  // name resolves against it.
  const std::string cwd = (std::filesystem::current_path() / "").string();
  struct Case {
    std::string path;
    std::optional<std::string> folder;
  };
  for (const Case& c : std::vector<Case>{{folder.Path("sub/a.dgr"), (std::filesystem::path(base) / "sub" / "").string()},
                                         {folder.Path("a.dgr"), base},        // the file itself may be gone
                                         {folder.Path("none/a.dgr"), std::nullopt},
                                         {"relative.dgr", cwd},
                                         {"", std::nullopt}}) {
    EXPECT_EQ(dgr::DialogFolderOf(c.path), c.folder) << c.path;
  }
}

}  // namespace
