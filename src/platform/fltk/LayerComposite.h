#pragma once

#include <vector>

#include "platform/graphics/Bitmap.h"

namespace platform::fltk {

using platform::graphics::TBitmap;
using platform::graphics::TColor;

// A piece of an image layer as the compositor sees it: a picture drawn 1:1 at (left, top),
// clipped to width and height, all in the parent's client coordinates.
struct ImageLayer {
  const TBitmap* picture = nullptr;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  // Pixels of the key colour (the whole layer's bottom-left colour) let the layers below show.
  bool transparent = false;
  TColor key = platform::graphics::clWhite;
};

// Whether opaque layers side by side, each spanning all rows of the rectangle (x, y, w, h),
// cover it whole, so that nothing needs compositing.
bool CoverOpaquely(const std::vector<ImageLayer>& layers, int x, int y, int w, int h);

// Paints `layers` bottom to top over `background` and returns the rectangle (x, y, w, h) of
// the parent's client area as a w x h picture.
TBitmap CompositeLayers(const std::vector<ImageLayer>& layers, int x, int y, int w, int h, TColor background);

}  // namespace platform::fltk
