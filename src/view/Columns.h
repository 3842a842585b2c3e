#pragma once

#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"

namespace dgr {

// A run of columns of a layer: from First, Count columns wide.
struct ColumnRange {
  int First = 0;
  int Count = 0;
};

// Draws in the coordinates of a whole layer onto a bitmap that holds only some of its columns,
// the layer's column first at the bitmap's column 0. Every line and text is placed and patterned
// as on the whole layer and then clipped, so the bitmap holds exactly what the whole layer holds
// in those columns. Text boxes and pen gaps are painted in the fill colour.
class ColumnCanvas {
public:
  ColumnCanvas(platform::graphics::TBitmap& target, int first, platform::graphics::TColor fill);

  // The layer columns the bitmap holds.
  ColumnRange Columns() const { return {first_, target_.Width()}; }
  platform::graphics::TPen& Pen() { return canvas_.Pen; }
  void MoveTo(int x, int y) { canvas_.MoveTo(x - first_, y); }
  void LineTo(int x, int y) { canvas_.LineTo(x - first_, y); }
  platform::graphics::TSize TextExtent(std::string_view text) const { return canvas_.TextExtent(text); }
  void TextOut(int x, int y, std::string_view text) { canvas_.TextOut(x - first_, y, text); }
  // Rows top to bottom of vertical lines at the layer columns xs, all drawn from row start
  // upwards; TCanvas::UpwardLineRows.
  void UpwardLineRows(std::span<const int> xs, int top, int bottom, int start) {
    shifted_.assign(xs.begin(), xs.end());
    for (int& x : shifted_) x -= first_;
    canvas_.UpwardLineRows(shifted_, top, bottom, start);
  }
  // The same for the one column x.
  void UpwardLine(int x, int top, int bottom, int start) { UpwardLineRows({&x, 1}, top, bottom, start); }

  // Paints rows [top, bottom) whole in the fill colour.
  void FillRows(int top, int bottom) { canvas_.FillRect(0, top, target_.Width(), bottom); }
  // TBitmap::RepeatRows on the bitmap.
  void RepeatRows(int first, int period, int end) { target_.RepeatRows(first, period, end); }

private:
  platform::graphics::TBitmap& target_;
  platform::graphics::TCanvas& canvas_;
  int first_;
  std::vector<int> shifted_;  // bitmap columns for UpwardLineRows, kept to spare allocations
};

}  // namespace dgr
