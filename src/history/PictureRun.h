#pragma once

#include <string_view>

#include "platform/graphics/Bitmap.h"

namespace dgr {

// A part of a picture being rendered into a bitmap that holds just it: a run of the picture's
// columns, or of its rows, the picture's pixel (First(), Top()) at the bitmap's (0, 0). It paints
// in the picture's coordinates and clips to the part, so each part holds exactly the whole
// picture's pixels where it lies.
class PictureRun {
public:
  PictureRun(platform::graphics::TBitmap& bitmap, int first, int top = 0) : bitmap_(bitmap), first_(first), top_(top) {}

  int First() const { return first_; }
  int End() const { return first_ + bitmap_.Width(); }
  int Top() const { return top_; }
  int Bottom() const { return top_ + bitmap_.Height(); }
  // Whether columns [left, right) meet the part.
  bool Meets(int left, int right) const { return left < End() && right > first_; }
  // Whether pixel rows [top, bottom) meet the part.
  bool MeetsRows(int top, int bottom) const { return top < Bottom() && bottom > top_; }
  platform::graphics::TBitmap& Bitmap() { return bitmap_; }

  // Paints [left, right) x [top, bottom).
  void Fill(int left, int top, int right, int bottom, platform::graphics::TColor colour);
  // Paints row y from x0 to x1, both included, in either order.
  void Across(int x0, int x1, int y, platform::graphics::TColor colour);
  // Text in the bitmap font with its cell's top-left corner at (x, y), on what lies beneath.
  void Text(int x, int y, std::string_view text, platform::graphics::TColor colour);

private:
  platform::graphics::TBitmap& bitmap_;
  int first_;
  int top_;
};

}  // namespace dgr
