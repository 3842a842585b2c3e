/*
 * Sets the bitmap canvas's brush to solid in the fill colour, which FillRows, text boxes and pen
 * gaps paint with.
 */
#include "view/Columns.h"

namespace dgr {

using platform::graphics::TBitmap;
using platform::graphics::TColor;
using enum platform::graphics::TBrushStyle;

ColumnCanvas::ColumnCanvas(TBitmap& target, int first, TColor fill)
    : target_(target), canvas_(target.Canvas()), first_(first) {
  canvas_.Brush.Color = fill;
  canvas_.Brush.Style = bsSolid;
}

}  // namespace dgr
