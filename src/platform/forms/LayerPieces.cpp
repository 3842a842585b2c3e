/*
 * Decides whether a row of opaque pieces already paints a whole area as it is, and otherwise
 * paints the pieces in order into one bitmap of the area's size.
 */
#include "platform/forms/LayerPieces.h"

#include <algorithm>

#include "platform/graphics/Compose.h"

namespace platform::forms {

using platform::graphics::DrawOpaque;
using platform::graphics::DrawTransparent;
using platform::graphics::TBitmap;
using platform::graphics::TColor;

bool CoverOpaquely(const std::vector<TLayerPiece>& pieces, const TRect& area) {
  int covered = area.Left;  // the columns from the area's left up to here are covered
  for (const TLayerPiece& piece : pieces) {
    // Any missing or transparent piece needs compositing, so the check fails at once.
    if (!piece.Picture || piece.Transparent) return false;
    const int height = std::min(piece.Height, piece.Picture->Height());
    const int width = std::min(piece.Width, piece.Picture->Width());
    // Pieces must come left to right with no gap. For example, with area [0, 300), a piece at 0 of
    // width 128 and then one at 128 of width 200 move covered to 128 and then to 328 ≥ 300; a
    // second piece at 130 would leave columns 128 and 129 bare.
    if (piece.Top > area.Top || piece.Top + height < area.Bottom || piece.Left > covered) return false;
    // The max keeps covered from going back when a piece ends before an earlier one.
    covered = std::max(covered, piece.Left + width);
  }
  return covered >= area.Right;
}

TBitmap CompositePieces(const std::vector<TLayerPiece>& pieces, const TRect& area, TColor background) {
  // An empty area gives a default bitmap.
  if (area.Width() <= 0 || area.Height() <= 0) return {};
  TBitmap out(area.Width(), area.Height(), background);
  for (const TLayerPiece& piece : pieces) {
    if (!piece.Picture) continue;
    // Pieces are in client coordinates; subtracting the area's corner puts them in out's
    // coordinates.
    const int left = piece.Left - area.Left;
    const int top = piece.Top - area.Top;
    if (piece.Transparent) {
      DrawTransparent(out, left, top, *piece.Picture, piece.Key, piece.Width, piece.Height);
    } else {
      DrawOpaque(out, left, top, *piece.Picture, piece.Width, piece.Height);
    }
  }
  return out;
}

}  // namespace platform::forms
