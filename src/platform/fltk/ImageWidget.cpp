/*
 * Supports the layered image controls. SetSource hands a picture to the widget's cache and redraws
 * the parent, because the widget draws nothing itself. A parent whose draw finds image children
 * through HasImageChildren calls PaintImageLayers. That function collects the visible image
 * children in child order with their rectangles and lets PaintLayers composite them over the
 * background, blitting each piece with fl_draw_image.
 */
#include "platform/fltk/ImageWidget.h"

#include <bit>
#include <utility>
#include <vector>

#include <FL/fl_draw.H>

namespace platform::fltk {

using platform::forms::TPlacedLayer;
using platform::forms::TRect;
using platform::graphics::TBitmap;
using platform::graphics::TColor;

void ImageWidget::SetSource(std::shared_ptr<const platform::graphics::TPictureSource> source, bool transparent) {
  cache_.SetSource(std::move(source), transparent);
  // The parent paints all layers together, so the parent is redrawn rather than this widget; a
  // widget with no parent triggers no redraw.
  if (parent()) parent()->redraw();
}

bool HasImageChildren(const Fl_Group& group) {
  for (int i = 0; i < group.children(); ++i)
    if (dynamic_cast<const ImageWidget*>(group.child(i))) return true;
  return false;
}

void PaintImageLayers(const Fl_Group& group, int x, int y, int w, int h, TColor background) {
  std::vector<TPlacedLayer> layers;
  for (int i = 0; i < group.children(); ++i) {
    auto* image = dynamic_cast<ImageWidget*>(group.child(i));
    if (image && image->visible())
      layers.push_back({&image->Cache(), {image->x(), image->y(), image->x() + image->w(), image->y() + image->h()}});
  }
  // A pixel's bytes are red, green, blue and an unused one, which fl_draw_image reads as they
  // are with a pixel step of 4.
  static_assert(std::endian::native == std::endian::little);
  const auto put = [](const TBitmap& picture, int column, int row, const TRect& screen) {
    fl_draw_image(reinterpret_cast<const unsigned char*>(picture.Row(row) + column), screen.Left, screen.Top,
                  screen.Width(), screen.Height(), 4, picture.Width() * 4);
  };
  // The target is the window rectangle (x, y, w, h) turned into left, top, right and bottom, which
  // also clips every layer.
  platform::forms::PaintLayers(layers, {x, y, x + w, y + h}, background, put);
}

}  // namespace platform::fltk
