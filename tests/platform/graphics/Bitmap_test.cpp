/*
 * Covers TBitmap's pixel storage: new pixels start white, resizing keeps the overlap, negative
 * sizes are clamped to zero, RepeatRows copies rows periodically, and copies and moves carry the
 * pixels while each bitmap keeps its own canvas object.
 */
#include "platform/graphics/Bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "platform/graphics/Canvas.h"

using platform::graphics::TBitmap;
using platform::graphics::TCanvas;
using platform::graphics::TColor;
using platform::graphics::clBlue;
using platform::graphics::clGreen;
using platform::graphics::clRed;
using platform::graphics::clWhite;

namespace {

TEST(Bitmap, NewPixelsAreWhite) {
  TBitmap bitmap(4, 3);
  EXPECT_EQ(bitmap.Width(), 4);
  EXPECT_EQ(bitmap.Height(), 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(bitmap.Pixel(x, y), clWhite);
}

TEST(Bitmap, ResizeKeepsTheOverlapAndWhitensTheRest) {
  struct Case {
    int width, height;
  };
  // Pixels are coloured y*10+x so each one is distinct; for example, resizing to 6x2 keeps columns
  // 0 to 3 of rows 0 and 1 and whitens columns 4 and 5.
  for (const Case c : {Case{6, 2}, Case{2, 5}, Case{3, 3}, Case{8, 8}, Case{4, 5}}) {
    TBitmap bitmap(4, 3);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 4; ++x) bitmap.SetPixel(x, y, TColor(y * 10 + x));
    bitmap.SetSize(c.width, c.height);
    ASSERT_EQ(bitmap.Width(), c.width);
    ASSERT_EQ(bitmap.Height(), c.height);
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        const TColor expected = x < 4 && y < 3 ? TColor(y * 10 + x) : clWhite;
        EXPECT_EQ(bitmap.Pixel(x, y), expected) << c.width << "x" << c.height << " at " << x << "," << y;
      }
    }
  }
}

TEST(Bitmap, NegativeSizesGiveAnEmptyBitmap) {
  TBitmap bitmap(-5, 7);
  EXPECT_EQ(bitmap.Width(), 0);
  bitmap.SetHeight(-1);
  EXPECT_EQ(bitmap.Height(), 0);
  // With a zero width, no point lies inside the bitmap.
  EXPECT_FALSE(bitmap.Contains(0, 0));
}

TEST(Bitmap, RepeatRowsCopiesEachRowFromOnePeriodAboveWithinTheBitmap) {
  struct Case {
    int first, period, end;
  };
  // A period that fits several times and not evenly, one that fits once, none, and ends and
  // starts outside the bitmap.
  for (const Case c : {Case{1, 2, 8}, Case{0, 3, 10}, Case{2, 4, 7}, Case{3, 5, 8}, Case{4, 3, 40},
                       Case{-2, 3, 6}, Case{0, 0, 10}}) {
    TBitmap bitmap(3, 10);
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 3; ++x) bitmap.SetPixel(x, y, TColor(y * 10 + x));
    bitmap.RepeatRows(c.first, c.period, c.end);
    // A negative start counts as row 0: {-2,3,6} copies rows 0 to 2 into rows 3 to 5.
    const int first = std::max(c.first, 0);
    for (int y = 0; y < 10; ++y) {
      // For {1,2,8}, row 5 takes row 1+(5-1)%2, which is 1, and rows 8 and 9 stay as they were;
      // {4,3,40} stops at the bitmap's last row, and a period of 0 changes nothing.
      const bool repeated = c.period > 0 && y >= first + c.period && y < c.end;
      const int source = repeated ? first + (y - first) % c.period : y;
      for (int x = 0; x < 3; ++x)
        EXPECT_EQ(bitmap.Pixel(x, y), TColor(source * 10 + x))
            << c.first << "," << c.period << "," << c.end << " at " << x << "," << y;
    }
  }
}

TEST(Bitmap, CopiesAndMovesCarryPixelsButEachKeepsItsOwnCanvas) {
  TBitmap original(3, 2);
  original.SetPixel(2, 1, clRed);
  TCanvas& originalCanvas = original.Canvas();

  TBitmap copy(original);
  EXPECT_EQ(copy.Pixel(2, 1), clRed);
  // The copy has its own canvas, so filling it blue leaves the original white.
  EXPECT_NE(&copy.Canvas(), &originalCanvas);
  copy.Canvas().Brush.Color = clBlue;
  copy.Canvas().FillRect(0, 0, 3, 2);
  EXPECT_EQ(original.Pixel(0, 0), clWhite);

  TBitmap moved(std::move(copy));
  EXPECT_EQ(moved.Pixel(0, 0), clBlue);
  // Moving the bitmap leaves its source empty.
  EXPECT_EQ(copy.Width(), 0);

  original = std::move(moved);
  // Move assignment takes the pixels but keeps the target's canvas object, which then draws onto
  // the moved pixels.
  EXPECT_EQ(&original.Canvas(), &originalCanvas);
  original.Canvas().Brush.Color = clGreen;
  original.Canvas().FillRect(0, 0, 1, 1);
  EXPECT_EQ(original.Pixel(0, 0), clGreen);
  EXPECT_EQ(original.Pixel(1, 0), clBlue);
}

}  // namespace
