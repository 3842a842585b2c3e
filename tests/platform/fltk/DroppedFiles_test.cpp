/*
 * Checks DroppedPaths against a table of dropped texts. Each case gives a name, the text and the
 * paths expected in order. The suite makes one test per case, named after the case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fltk/DroppedFiles.h"

using platform::fltk::DroppedPaths;

namespace {

// One row of the table: name labels the generated test, text is what is dropped, and paths is the
// exact result expected, order included.
struct DropCase {
  const char* name;
  const char* text;
  std::vector<std::string> paths;
};

class DroppedPathsTest : public testing::TestWithParam<DropCase> {};

TEST_P(DroppedPathsTest, GivesTheFilesOfTheDroppedText) { EXPECT_EQ(DroppedPaths(GetParam().text), GetParam().paths); }

// The cases pin down these rules. Lines may end in CRLF or LF, and the last line may have no
// break. Percent escapes decode with either hex case, and a % without two hex digits after it
// stays literal. A file URI is accepted only with an empty host or localhost; other hosts, other
// schemes and file: without slashes give nothing. Plain paths pass unchanged. Lines starting with
// # and empty lines are skipped.
INSTANTIATE_TEST_SUITE_P(
    Texts, DroppedPathsTest,
    testing::Values(
        DropCase{"OneUri", "file:///data/a.dgr\r\n", {"/data/a.dgr"}},
        DropCase{"UriListInOrder", "file:///data/b.txt\r\nfile:///data/a.dgr\r\n", {"/data/b.txt", "/data/a.dgr"}},
        DropCase{"LastLineWithoutBreak", "file:///x/1.dgr\nfile:///x/2.dgr", {"/x/1.dgr", "/x/2.dgr"}},
        DropCase{"PercentEscapesDecoded", "file:///home/u/%D0%B1%D0%B0%D0%BA%207.dgr\r\n", {"/home/u/бак 7.dgr"}},
        DropCase{"LowerCaseHexAndLiteralPercent", "file:///d/%e2%84%96%zz%4.dgr", {"/d/№%zz%4.dgr"}},
        DropCase{"LocalhostIsThisMachine", "file://localhost/srv/c.DGR\r\n", {"/srv/c.DGR"}},
        DropCase{"OtherHostsAndSchemesGiveNothing", "file://server/srv/c.dgr\r\nhttp://a/b.dgr\r\nfile:relative", {}},
        DropCase{"PlainPathsAsTheyAre", "/data/50%.dgr\n/data/b c.dgr\n", {"/data/50%.dgr", "/data/b c.dgr"}},
        DropCase{"CommentsAndEmptyLinesSkipped", "# from a file manager\r\n\r\nfile:///a.dgr\r\n\r\n", {"/a.dgr"}},
        DropCase{"NothingDropped", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
