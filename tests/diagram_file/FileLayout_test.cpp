#include "diagram_file/FileLayout.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using dgr::FieldEnd;
using dgr::ForEachHeaderField;
using dgr::HeaderImageSize;

namespace {

struct Span {
  std::string name;
  std::size_t begin;
  std::size_t end;
};

std::vector<Span> FieldSpans() {
  std::vector<Span> spans;
  ForEachHeaderField([&](const auto& field) { spans.push_back({std::string(field.Name), field.Offset, FieldEnd(field)}); });
  return spans;
}

// A field added or moved in the table must neither run past the bytes read for the header nor
// share a byte with another, and the tool finds each by a name of its own.
TEST(FileLayout, FieldsHaveBytesAndNamesOfTheirOwn) {
  const std::vector<Span> spans = FieldSpans();
  std::set<std::string> names;
  for (std::size_t i = 0; i < spans.size(); ++i) {
    EXPECT_LE(spans[i].end, HeaderImageSize) << spans[i].name;
    EXPECT_TRUE(names.insert(spans[i].name).second) << spans[i].name << " named twice";
    for (std::size_t j = 0; j < i; ++j)
      EXPECT_TRUE(spans[i].end <= spans[j].begin || spans[j].end <= spans[i].begin)
          << spans[i].name << " overlaps " << spans[j].name;
  }
}

}  // namespace
