#pragma once

#include <string_view>

#include "platform/graphics/Bitmap.h"

namespace dgr {

// A run of a picture's columns being rendered into a bitmap that holds just them, the picture's
// column First() at the bitmap's column 0. It paints in the picture's coordinates and clips to
// the run, so each run holds exactly the whole picture's pixels in its columns.
class PictureRun {
public:
  PictureRun(platform::graphics::TBitmap& bitmap, int first) : bitmap_(bitmap), first_(first) {}

  int First() const { return first_; }
  int End() const { return first_ + bitmap_.Width(); }
  // Whether columns [left, right) meet the run.
  bool Meets(int left, int right) const { return left < End() && right > first_; }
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
};

}  // namespace dgr
