/*
 * Paints in picture coordinates by subtracting the run's first column and top row, clipping fills
 * to the bitmap's extent, so the same drawing calls serve a run of columns or of rows.
 */
#include "history/PictureRun.h"

#include <algorithm>

#include "platform/graphics/Canvas.h"

namespace dgr {

void PictureRun::Fill(int left, int top, int right, int bottom, platform::graphics::TColor colour) {
  const int from = std::max(left, first_) - first_;
  const int to = std::min(right, End()) - first_;
  const int rowFrom = std::max(top, top_) - top_;
  const int rowTo = std::min(bottom, Bottom()) - top_;
  // The from < to test ends the loop at once for a span wholly outside the run's columns, and an
  // empty row range makes no pass.
  for (int y = rowFrom; y < rowTo && from < to; ++y) std::fill(bitmap_.Row(y) + from, bitmap_.Row(y) + to, colour);
}

void PictureRun::Across(int x0, int x1, int y, platform::graphics::TColor colour) {
  // This is a one-pixel-high Fill whose right end is x1 + 1, so both ends are painted.
  Fill(std::min(x0, x1), y, std::max(x0, x1) + 1, y + 1, colour);
}

void PictureRun::Text(int x, int y, std::string_view text, platform::graphics::TColor colour) {
  platform::graphics::TCanvas& canvas = bitmap_.Canvas();
  canvas.Brush.Style = platform::graphics::bsClear;
  canvas.Font.Color = colour;
  // Text is placed at the shifted position, and the canvas draws it there.
  canvas.TextOut(x - first_, y - top_, text);
}

}  // namespace dgr
