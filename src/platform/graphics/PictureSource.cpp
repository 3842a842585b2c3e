/*
 * Columns clamps a column range to the source's width and hands what is left to RenderColumns.
 * TBitmapSource renders by drawing its bitmap shifted left into a new bitmap.
 */
#include "platform/graphics/PictureSource.h"

#include <algorithm>

#include "platform/graphics/Compose.h"

namespace platform::graphics {

TBitmap TPictureSource::Columns(int first, int count) const {
  const int from = std::clamp(first, 0, Width());
  const int to = std::clamp(first + std::max(count, 0), from, Width());
  if (to == from || Height() <= 0) return TBitmap(0, std::max(Height(), 0));
  return RenderColumns(from, to - from);
}

void TPictureSource::DrawColumnsOver(TBitmap& target, int first) const {
  // For first -3, Columns returns the target's width minus 3 columns, drawn starting at x 3.
  DrawTransparent(target, std::max(-first, 0), 0, Columns(first, target.Width()), BottomLeftColor());
}

TColor TBitmapSource::BottomLeftColor() const { return TransparentColorOf(bitmap_); }

TBitmap TBitmapSource::RenderColumns(int first, int count) const {
  TBitmap run(count, bitmap_.Height());
  DrawOpaque(run, -first, 0, bitmap_);
  return run;
}

}  // namespace platform::graphics
