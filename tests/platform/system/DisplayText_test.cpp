/*
 * Checks EscapedForDisplay against a table of texts and the exact strings it must show for them.
 * It then checks that a set of look-alike texts all come out different. The backslash expectations
 * differ by platform, since on Windows a backslash is also a path separator.
 */
#include "platform/system/DisplayText.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using platform::system::EscapedForDisplay;

namespace {

TEST(DisplayText, EscapesWhatATerminalOrJsonWouldMisreadAndNothingElse) {
  struct Case {
    std::string text, shown;
  };
  for (const Case& c : std::vector<Case>{{"a.dgr", "a.dgr"},
                                         {"Резервуар №3.dgr", "Резервуар №3.dgr"},
                                         {"\xC0\xE1\xE2.dgr", "\\xC0\\xE1\\xE2.dgr"},
                                         {"a\n\x1B[31m\x7F", "a\\x0A\\x1B[31m\\x7F"},
                                         {"\xC2\x85", "\\u0085"},
                                         {"a\\x0A.dgr", "a\\\\x0A.dgr"},
                                         {"a\\u0085", "a\\\\u0085"},
                                         {"a\\\n", "a\\\\\\x0A"},
#ifdef _WIN32
                                         {"a\\b", "a\\b"},
                                         {"\\", "\\"},
                                         {"C:\\users\\x1\\uABC\\xAB", "C:\\users\\x1\\uABC\\\\xAB"},
                                         {"a\\\\b", "a\\\\\\b"},
#else
                                         {"a\\b", "a\\\\b"},
                                         {"\\", "\\\\"},
#endif
                                         {"", ""}}) {
    EXPECT_EQ(EscapedForDisplay(c.text), c.shown) << c.text;
  }
}

// Texts that differ are shown differently, however they mix escapes and what looks like them.
TEST(DisplayText, DifferentTextsNeverReadAlike) {
  const std::vector<std::string> texts = {"a\n",    "a\\x0A",  "a\\\\x0A", "a\\\n", "a\xC2\x85", "a\\u0085", "a\xFF",
                                          "a\\xFF", "a\\",     "a\\\\",    "a\\b",  "a\\\\b",   "a\\u00",   "a\\\\u00"};
  std::set<std::string> shown;
  for (const std::string& text : texts) shown.insert(EscapedForDisplay(text));
  // The set drops duplicates, so equal sizes mean no two of the texts were shown alike.
  EXPECT_EQ(shown.size(), texts.size());
}

}  // namespace
