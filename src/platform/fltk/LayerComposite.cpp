#include "platform/fltk/LayerComposite.h"

#include "platform/graphics/Compose.h"

namespace platform::fltk {

using platform::graphics::DrawOpaque;
using platform::graphics::DrawTransparent;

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
