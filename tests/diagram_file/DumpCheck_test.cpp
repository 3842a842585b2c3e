/*
 * Checks WhyNoDump, which returns nothing for a dump and otherwise a message naming the rule that
 * failed. The header must be at least 52 bytes, and the header plus three bytes per segment must
 * fit in the file size. The sum runs past 32 bits without wrapping: 0xFFFFFFFF + 3 × 1048576 =
 * 4298113023.
 */
#include "diagram_file/DumpCheck.h"

#include <gtest/gtest.h>

using dgr::DiagramFile;
using dgr::WhyNoDump;

namespace {

// A dump holds its parameter block and its three segment arrays; a comment may follow or not.
TEST(WhyNoDump, AHeaderTooShortOrArraysBeyondTheEndAreNoDump) {
  struct Case {
    std::uint32_t headerLength;
    std::int32_t segments;
    std::int64_t fileSize;
    std::string why;  // empty for a dump
  };
  for (const Case& c : std::vector<Case>{
           {64, 256, 64 + 3 * 256, ""},
           {64, 256, 64 + 3 * 256 + 40, ""},
           {52, 0, 52, ""},
           {65536, 1, 65539, ""},
           {64, 256, 64 + 3 * 256 - 1, "not a dump: its header and 256 segments need 832 bytes, the file holds 831"},
           {62, 10, 0, "not a dump: its header and 10 segments need 92 bytes, the file holds 0"},
           {51, 0, 100, "not a dump: its header of 51 bytes is shorter than the 52 the parameters need"},
           {0, 0, 0, "not a dump: its header of 0 bytes is shorter than the 52 the parameters need"},
           {0xFFFFFFFFu, 1048576, 100, "not a dump: its header and 1048576 segments need 4298113023 bytes, the file holds 100"},
       }) {
    DiagramFile file;
    file.HeaderLength = c.headerLength;
    file.SegmentCount = c.segments;
    // value_or turns the empty result of a dump into the empty string the table uses.
    EXPECT_EQ(WhyNoDump(file, c.fileSize).value_or(""), c.why) << c.headerLength << " " << c.segments << " " << c.fileSize;
  }
}

}  // namespace
