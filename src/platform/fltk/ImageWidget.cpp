#include "platform/fltk/ImageWidget.h"

#include <algorithm>

#include <FL/fl_draw.H>

namespace platform::fltk {

void ImageWidget::SetSource(std::shared_ptr<const TPictureSource> source, bool transparent) {
  source_ = std::move(source);
  transparent_ = transparent;
  key_ = source_ ? source_->BottomLeftColor() : platform::graphics::clWhite;
  tiles_.clear();
  if (parent()) parent()->redraw();
}

const ImageWidget::Tile& ImageWidget::TileAt(int first, std::uint64_t paintStart) {
  ++uses_;
  for (Tile& tile : tiles_) {
    if (tile.first == first) {
      tile.lastUse = uses_;
      return tile;
    }
  }
  while (tiles_.size() >= KeptTiles) {
    const auto oldest = std::min_element(tiles_.begin(), tiles_.end(),
                                         [](const Tile& a, const Tile& b) { return a.lastUse < b.lastUse; });
    if (oldest->lastUse >= paintStart) break;
    tiles_.erase(oldest);
  }
  tiles_.push_back({first, source_->Columns(first, TileWidth), uses_});
  return tiles_.back();
}

void ImageWidget::AddPieces(int first, int count, std::vector<ImageLayer>& pieces) {
  if (!source_) return;
  const int from = std::max(first, 0);
  const int to = std::min({first + count, w(), source_->Width()});
  const int shownHeight = std::min(h(), source_->Height());
  const std::uint64_t paintStart = uses_ + 1;
  for (int tileFirst = from - from % TileWidth; tileFirst < to; tileFirst += TileWidth) {
    const Tile& tile = TileAt(tileFirst, paintStart);
    // The piece stops at the widget's right edge, which may fall inside the tile.
    const int shownWidth = std::min(tile.picture.Width(), w() - tileFirst);
    pieces.push_back({&tile.picture, x() + tileFirst, y(), shownWidth, shownHeight, transparent_, key_});
  }
}

bool HasImageChildren(const Fl_Group& group) {
  for (int i = 0; i < group.children(); ++i)
    if (dynamic_cast<const ImageWidget*>(group.child(i))) return true;
  return false;
}

void PaintImageLayers(const Fl_Group& group, int x, int y, int w, int h, TColor background) {
  std::vector<ImageWidget*> shown;
  for (int i = 0; i < group.children(); ++i) {
    auto* image = dynamic_cast<ImageWidget*>(group.child(i));
    if (image && image->visible() && image->HasSource()) shown.push_back(image);
  }
  std::vector<ImageLayer> pieces;
  for (ImageWidget* image : shown) image->AddPieces(x - image->x(), w, pieces);
  const auto rgb = CompositeLayers(pieces, x, y, w, h, background);
  if (!rgb.empty()) fl_draw_image(rgb.data(), x, y, w, h, 3, 0);
}

}  // namespace platform::fltk
