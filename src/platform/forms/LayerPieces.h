#pragma once

#include <vector>

#include "platform/forms/Types.h"
#include "platform/graphics/Bitmap.h"

namespace platform::forms {

// A piece of an image layer as the compositor sees it: a picture drawn 1:1 at (Left, Top),
// clipped to Width and Height, all in the parent's client coordinates.
struct TLayerPiece {
  const platform::graphics::TBitmap* Picture = nullptr;
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  // Pixels of the key colour (the whole layer's bottom-left colour) let the layers below show.
  bool Transparent = false;
  platform::graphics::TColor Key = platform::graphics::clWhite;
};

// Whether opaque pieces side by side, each spanning all rows of area, cover it whole, so that
// nothing needs compositing.
bool CoverOpaquely(const std::vector<TLayerPiece>& pieces, const TRect& area);

// Paints `pieces` bottom to top over `background` and returns `area` of the parent's client
// area as a picture of its size.
platform::graphics::TBitmap CompositePieces(const std::vector<TLayerPiece>& pieces, const TRect& area,
                                            platform::graphics::TColor background);

}  // namespace platform::forms
