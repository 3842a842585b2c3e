#include "platform/fltk/ImageWidget.h"

#include <algorithm>
#include <bit>

#include <FL/fl_draw.H>

namespace platform::fltk {

void ImageWidget::SetSource(std::shared_ptr<const TPictureSource> source, bool transparent) {
  static std::uint64_t versions = 0;
  source_ = std::move(source);
  version_ = ++versions;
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
  TBitmap picture = source_->Columns(first, TileWidth);
  for (const auto& [widget, version] : above_) widget->source_->DrawColumnsOver(picture, first);
  tiles_.push_back({first, std::move(picture), uses_});
  return tiles_.back();
}

void ImageWidget::KeepTilesFor(const std::vector<const ImageWidget*>& above) {
  const bool same = std::equal(above.begin(), above.end(), above_.begin(), above_.end(),
                               [](const ImageWidget* widget, const auto& held) {
                                 return held.first == widget && held.second == widget->version_;
                               });
  if (same) return;
  tiles_.clear();
  above_.clear();
  for (const ImageWidget* widget : above) above_.emplace_back(widget, widget->version_);
}

void ImageWidget::AddPieces(int first, int count, const std::vector<const ImageWidget*>& above,
                            std::vector<ImageLayer>& pieces) {
  if (!source_) return;
  KeepTilesFor(above);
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
  // Each opaque layer takes in the transparent layers right above it that lie exactly over it.
  const auto over = [](const ImageWidget& above, const ImageWidget& below) {
    return above.Transparent() && above.x() == below.x() && above.y() == below.y() && above.w() == below.w() &&
           above.h() == below.h();
  };
  std::vector<ImageLayer> pieces;
  for (std::size_t i = 0; i < shown.size();) {
    std::vector<const ImageWidget*> above;
    std::size_t next = i + 1;
    if (!shown[i]->Transparent())
      for (; next < shown.size() && over(*shown[next], *shown[i]); ++next) above.push_back(shown[next]);
    shown[i]->AddPieces(x - shown[i]->x(), w, above, pieces);
    i = next;
  }
  const TBitmap picture = CompositeLayers(pieces, x, y, w, h, background);
  // A pixel's bytes are red, green, blue and an unused one, which fl_draw_image reads as they
  // are with a pixel step of 4.
  static_assert(std::endian::native == std::endian::little);
  if (picture.Width() > 0 && picture.Height() > 0)
    fl_draw_image(reinterpret_cast<const unsigned char*>(picture.Row(0)), x, y, w, h, 4, w * 4);
}

}  // namespace platform::fltk
