/*
 * Decides whether a row of opaque layers already fills a rectangle. Otherwise it paints all layers
 * into one picture of that rectangle, with later layers drawn over earlier ones and each placed
 * relative to the rectangle's corner.
 */
#include "platform/fltk/LayerComposite.h"

#include <algorithm>

#include "platform/graphics/Compose.h"

namespace platform::fltk {

using platform::graphics::DrawOpaque;
using platform::graphics::DrawTransparent;

// Layers must come sorted by left edge, because a gap before any layer ends the sweep. Example: x
// 0, w 100, with layers at left 0 width 60 and left 50 width 60, gives covered 110, so the result
// is true. With no layers the result is true only when w <= 0.
bool CoverOpaquely(const std::vector<ImageLayer>& layers, int x, int y, int w, int h) {
  int covered = x;  // the columns from x up to here are covered
  for (const ImageLayer& layer : layers) {
    if (!layer.picture || layer.transparent) return false;
    const int height = std::min(layer.height, layer.picture->Height());
    const int width = std::min(layer.width, layer.picture->Width());
    if (layer.top > y || layer.top + height < y + h || layer.left > covered) return false;
    covered = std::max(covered, layer.left + width);
  }
  return covered >= x + w;
}

TBitmap CompositeLayers(const std::vector<ImageLayer>& layers, int x, int y, int w, int h, TColor background) {
  if (w <= 0 || h <= 0) return {};
  TBitmap out(w, h, background);
  for (const ImageLayer& layer : layers) {
    if (!layer.picture) continue;
    if (layer.transparent) {
      DrawTransparent(out, layer.left - x, layer.top - y, *layer.picture, layer.key, layer.width, layer.height);
    } else {
      DrawOpaque(out, layer.left - x, layer.top - y, *layer.picture, layer.width, layer.height);
    }
  }
  return out;
}

}  // namespace platform::fltk
