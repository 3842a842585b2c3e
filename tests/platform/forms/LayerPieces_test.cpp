/*
 * Checks that CompositePieces stacks layer pictures from bottom to top into a bitmap the size of
 * the area. A transparent layer's key colour lets what lies under it show through, and each
 * picture is clipped to its control's size. It also checks that CoverOpaquely reports an area as
 * covered only when opaque pieces leave none of its columns or rows open.
 */
#include "platform/forms/LayerPieces.h"

#include <gtest/gtest.h>

using platform::forms::CompositePieces;
using platform::forms::CoverOpaquely;
using platform::forms::TLayerPiece;
using platform::forms::TRect;
using platform::graphics::RGBColor;
using platform::graphics::TBitmap;
using platform::graphics::TColor;
using platform::graphics::clBlack;
using platform::graphics::clBtnFace;
using platform::graphics::clRed;

namespace {

// A picture whose every pixel tells where it came from: red = x, green = y, blue = tag.
TBitmap Pattern(int width, int height, std::uint8_t tag) {
  TBitmap picture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.SetPixel(x, y, RGBColor(std::uint8_t(x), std::uint8_t(y), tag));
  return picture;
}


constexpr TColor Background = clBtnFace;

// One expected pixel, in coordinates relative to the area's top-left corner rather than the
// layers'.
struct Probe {
  int x, y;
  TColor expected;
};

struct CompositeCase {
  const char* name;
  // The area's left and top in layer coordinates plus its size; the test turns them into a left,
  // top, right, bottom rectangle.
  int areaX, areaY, areaWidth, areaHeight;
  std::vector<Probe> probes;
};

class CompositeTest : public testing::TestWithParam<CompositeCase> {};

// Bottom: an opaque 8 x 6 pattern at (2, 1). Top: a transparent 6 x 4 layer at (-2, 0) whose
// bottom-left pixel (the key) is white; it is white but for a black column at picture x 3,
// and its control is only 5 wide, so picture column 5 is cut off.
TEST_P(CompositeTest, PaintsLayersBottomToTop) {
  const CompositeCase& c = GetParam();
  const TBitmap bottom = Pattern(8, 6, 7);
  TBitmap top(6, 4);
  // Picture column 3 lands at area x 1, because the layer sits at x -2.
  for (int y = 0; y < 4; ++y) top.SetPixel(3, y, clBlack);
  // Picture column 5 would land at x 3, but the control is only 5 wide, so the probe at (3, 0)
  // must still read Background.
  for (int y = 0; y < 4; ++y) top.SetPixel(5, y, clRed);
  // Each piece gives its picture, left, top, width, height and whether it is transparent.
  const std::vector<TLayerPiece> layers = {{&bottom, 2, 1, 8, 6, false}, {&top, -2, 0, 5, 4, true}};
  const TBitmap picture = CompositePieces(layers, {c.areaX, c.areaY, c.areaX + c.areaWidth, c.areaY + c.areaHeight}, Background);
  ASSERT_EQ(picture.Width(), c.areaWidth);
  ASSERT_EQ(picture.Height(), c.areaHeight);
  for (const Probe& p : c.probes)
    EXPECT_EQ(picture.Pixel(p.x, p.y), p.expected) << c.name << " at " << p.x << "," << p.y;
}

// At (2, 2) the top layer shows picture x 4, which is white like its key, so bottom pixel (0, 1)
// shows through. In the offset area, (2, 2) is layer point (4, 3), which is bottom pixel (2, 2).
INSTANTIATE_TEST_SUITE_P(
    Layers, CompositeTest,
    testing::Values(
        CompositeCase{"whole area", 0, 0, 12, 8,
                      {{0, 0, Background},
                       {2, 1, RGBColor(0, 0, 7)},
                       {9, 6, RGBColor(7, 5, 7)},
                       {10, 6, Background},
                       {9, 7, Background},
                       {1, 0, clBlack},
                       {1, 3, clBlack},
                       {2, 2, RGBColor(0, 1, 7)},
                       {3, 0, Background},
                       {1, 4, Background}}},
        CompositeCase{"offset area", 2, 1, 3, 3,
                      {{0, 0, RGBColor(0, 0, 7)}, {2, 2, RGBColor(2, 2, 7)}}}),
    [](const testing::TestParamInfo<CompositeCase>& info) {
      // Test names may hold only letters, digits and underscores, so spaces become underscores.
      std::string name = info.param.name;
      for (char& ch : name)
        if (ch == ' ') ch = '_';
      return name;
    });

TEST(CompositePieces, EmptyAreaAndEmptyPictures) {
  const TBitmap empty;
  // Neither an empty bitmap nor a null picture paints anything, so every pixel keeps the
  // background.
  const std::vector<TLayerPiece> layers = {{&empty, 0, 0, 4, 4, false}, {nullptr, 0, 0, 4, 4, false}};
  // A zero-wide area yields a zero-wide picture.
  EXPECT_EQ(CompositePieces(layers, {0, 0, 0, 5}, Background).Width(), 0);
  const TBitmap picture = CompositePieces(layers, {0, 0, 2, 2}, Background);
  // i % 2 and i / 2 walk the four pixels (0,0), (1,0), (0,1), (1,1).
  for (int i = 0; i < 4; ++i) EXPECT_EQ(picture.Pixel(i % 2, i / 2), Background);
}

}

namespace {

TEST(CoverOpaquely, OnlyOpaquePiecesThatLeaveNoColumnOrRowOfTheAreaOpen) {
  const TBitmap wide(10, 6);
  const TBitmap narrow(4, 6);
  // Only 3 rows tall in a 6-row control, so area rows 3 and 4 stay open.
  const TBitmap shallow(10, 3);
  struct Case {
    const char* name;
    std::vector<TLayerPiece> layers;
    bool covers;
  };
  // The area is columns 2 to 9 and rows 1 to 4.
  const Case cases[] = {
      {"one piece", {{&wide, 0, 0, 10, 6, false}}, true},
      {"side by side", {{&narrow, 1, 0, 4, 6, false}, {&narrow, 5, 0, 4, 6, false}, {&narrow, 9, 0, 4, 6, false}}, true},
      {"a column open", {{&narrow, 1, 0, 4, 6, false}, {&narrow, 6, 0, 4, 6, false}}, false},
      {"starts right of the area", {{&wide, 3, 0, 10, 6, false}}, false},
      {"clipped short of the end", {{&wide, 0, 0, 9, 6, false}}, false},
      {"rows open", {{&shallow, 0, 0, 10, 6, false}}, false},
      {"transparent", {{&wide, 0, 0, 10, 6, true}}, false},
      {"nothing", {}, false},
  };
  // In "clipped short of the end" the 10-wide picture sits in a 9-wide control that ends at column
  // 8, so area column 9 stays open.
  for (const Case& c : cases) EXPECT_EQ(CoverOpaquely(c.layers, TRect{2, 1, 10, 5}), c.covers) << c.name;
}

}  // namespace
