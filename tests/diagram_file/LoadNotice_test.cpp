/*
 * Checks the notice shown when a diagram file cannot be read. It is a fixed head line followed by
 * the file's name without its folder, cut into lines of 48 characters.
 */
#include "diagram_file/LoadNotice.h"

#include <gtest/gtest.h>

using dgr::LoadFailureNotice;
using dgr::ReadStatus;

namespace {

// Lines are cut by characters, never inside one; names that are no valid UTF-8 are shown escaped.
TEST(LoadFailureNotice, CutsLongNamesByCharactersAndEscapesBadBytes) {
  struct Case {
    std::string path;
    std::string notice;
  };
  // Ш is two bytes in UTF-8, so 47 w's and one Ш fill the first 48-character line. A path ending
  // in a slash has an empty name, so its whole path is shown.
  const std::string head = "Файл не показан: такого файла нет.\n";
  for (const Case& c : std::vector<Case>{
           {"/data/a.dgr", head + "a.dgr"},
           {"a.dgr", head + "a.dgr"},
           {"/data/" + std::string(47, 'w') + "ШШ.dgr", head + std::string(47, 'w') + "Ш\nШ.dgr"},
           {"/data/" + std::string(48, 'w'), head + std::string(48, 'w')},
           {"/data/" + std::string(96, 'w') + "x", head + std::string(48, 'w') + "\n" + std::string(48, 'w') + "\nx"},
           {"/data/\xC4\x01.dgr", head + "\\xC4\\x01.dgr"},
           {"/data/x.dgr/", head + "/data/x.dgr/"}}) {
    EXPECT_EQ(LoadFailureNotice(c.path, ReadStatus::Missing, 0), c.notice) << c.path;
  }
}

}  // namespace
