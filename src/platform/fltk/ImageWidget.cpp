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

ImageWidget::Tile& ImageWidget::RenderRun(int first, int count) {
  TBitmap picture = source_->Columns(first, count);
  for (const auto& [widget, version] : above_) widget->source_->DrawColumnsOver(picture, first);
  tiles_.push_back({first, std::move(picture), 0});
  return tiles_.back();
}

void ImageWidget::DropTilesBeyondBudget(std::uint64_t paint) {
  int kept = 0;
  for (const Tile& tile : tiles_) kept += tile.picture.Width();
  while (kept > KeptColumns) {
    const auto oldest = std::min_element(tiles_.begin(), tiles_.end(),
                                         [](const Tile& a, const Tile& b) { return a.lastUse < b.lastUse; });
    if (oldest == tiles_.end() || oldest->lastUse >= paint) break;
    kept -= oldest->picture.Width();
    tiles_.erase(oldest);
  }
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
  const int width = source_->Width();
  const int from = std::max(first, 0);
  const int to = std::min({first + count, w(), width});
  const int shownHeight = std::min(h(), source_->Height());
  const std::uint64_t paint = ++paints_;
  for (int column = from; column < to;) {
    // The kept run that holds the column, or the gap between kept runs it lies in.
    Tile* found = nullptr;
    int gapStart = 0;
    int gapEnd = width;
    for (Tile& tile : tiles_) {
      const int tileEnd = tile.first + tile.picture.Width();
      if (tile.first <= column && column < tileEnd) found = &tile;
      if (tileEnd <= column) gapStart = std::max(gapStart, tileEnd);
      if (tile.first > column) gapEnd = std::min(gapEnd, tile.first);
    }
    if (!found) {
      // The needed columns of the gap, widened within it to at least MinRunWidth, so that small
      // pans in either direction render a run now and then rather than a column every time.
      const int end = std::min(gapEnd, std::max(to, column + MinRunWidth));
      const int start = std::max(gapStart, std::min(column, end - MinRunWidth));
      found = &RenderRun(start, end - start);
    }
    found->lastUse = paint;
    // The piece stops at the widget's right edge, which may fall inside the run.
    const int shownWidth = std::min(found->picture.Width(), w() - found->first);
    pieces.push_back({&found->picture, x() + found->first, y(), shownWidth, shownHeight, transparent_, key_});
    column = found->first + found->picture.Width();
  }
  DropTilesBeyondBudget(paint);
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
  // A pixel's bytes are red, green, blue and an unused one, which fl_draw_image reads as they
  // are with a pixel step of 4.
  static_assert(std::endian::native == std::endian::little);
  const auto draw = [](const TBitmap& picture, int column, int row, int left, int top, int width, int height) {
    fl_draw_image(reinterpret_cast<const unsigned char*>(picture.Row(row) + column), left, top, width, height, 4,
                  picture.Width() * 4);
  };
  // Opaque pieces side by side that cover the area go to the screen as they are.
  if (CoverOpaquely(pieces, x, y, w, h)) {
    for (const ImageLayer& piece : pieces) {
      const int left = std::max(x, piece.left);
      const int right = std::min(x + w, piece.left + piece.width);
      if (left < right) draw(*piece.picture, left - piece.left, y - piece.top, left, y, right - left, h);
    }
    return;
  }
  const TBitmap picture = CompositeLayers(pieces, x, y, w, h, background);
  if (picture.Width() > 0 && picture.Height() > 0) draw(picture, 0, 0, x, y, w, h);
}

}  // namespace platform::fltk
