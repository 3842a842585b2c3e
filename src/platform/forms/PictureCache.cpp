/*
 * Keeps rendered runs of each image layer's columns, with the transparent layers lying exactly
 * over it drawn in, and turns a parent's layers into pieces. PaintLayers groups the layers through
 * PiecesOf. Each group asks its cache for pieces through AddPieces, which checks what lies above,
 * finds or renders runs, and trims them to a budget. The pieces then go to the screen as they are,
 * or are composed first. Pieces point into a cache's runs, so they hold only until that cache's
 * next AddPieces.
 */
#include "platform/forms/PictureCache.h"

#include <algorithm>

namespace platform::forms {

using platform::graphics::TBitmap;
using platform::graphics::TColor;
using platform::graphics::TPictureSource;

namespace {
// Counts the sources set across all caches, so every SetSource gets a version no earlier set had,
// and a layer below notices a change above even when the same source is set again.
std::uint64_t sourcesSet = 0;
}

void TLayerCache::SetSource(std::shared_ptr<const TPictureSource> source, bool transparent) {
  source_ = std::move(source);
  version_ = ++sourcesSet;
  transparent_ = transparent;
  // The key is read once per source; without a source it is clWhite.
  key_ = source_ ? source_->BottomLeftColor() : platform::graphics::clWhite;
  // Runs drawn from the old source no longer match it.
  runs_.clear();
}

TLayerCache::Run& TLayerCache::RenderRun(int first, int count) {
  TBitmap picture = source_->Columns(first, count);
  // Each layer above draws its own source over the same columns from the same first column, since
  // it shares the bounds.
  for (const auto& [layer, version] : above_) layer->source_->DrawColumnsOver(picture, first);
  runs_.push_back({first, std::move(picture), 0});
  return runs_.back();
}

TLayerCache::Run& TLayerCache::RunAt(int column, int to) {
  int gapStart = 0;
  int gapEnd = source_->Width();
  for (Run& run : runs_) {
    const int runEnd = run.First + run.Picture.Width();
    if (run.First <= column && column < runEnd) return run;
    // These two lines narrow the gap around the column to the nearest runs on either side.
    if (runEnd <= column) gapStart = std::max(gapStart, runEnd);
    if (run.First > column) gapEnd = std::min(gapEnd, run.First);
  }
  // The needed columns of the gap, widened within it to at least MinRunWidth, so that small pans
  // in either direction render a run now and then rather than a column every time.
  const int end = std::min(gapEnd, std::max(to, column + MinRunWidth));
  // For example, with MinRunWidth 128, a gap [0, 1000), column 500 and to 520 give end 628 and
  // start 500; column 950 with to 960 gives end 1000 and start 872.
  const int start = std::max(gapStart, std::min(column, end - MinRunWidth));
  return RenderRun(start, end - start);
}

void TLayerCache::DropRunsBeyondBudget(std::uint64_t paint) {
  int kept = 0;
  for (const Run& run : runs_) kept += run.Picture.Width();
  while (kept > KeptColumns) {
    const auto oldest =
        std::min_element(runs_.begin(), runs_.end(), [](const Run& a, const Run& b) { return a.LastUse < b.LastUse; });
    // Runs used in this paint are never dropped, so the loop stops once only those are left, and
    // more than KeptColumns may stay.
    if (oldest == runs_.end() || oldest->LastUse >= paint) break;
    kept -= oldest->Picture.Width();
    runs_.erase(oldest);
  }
}

void TLayerCache::KeepRunsFor(const std::vector<const TLayerCache*>& above) {
  // The same means the same layers in the same order, each still at the version it had when the
  // runs were drawn.
  const bool same = std::equal(above.begin(), above.end(), above_.begin(), above_.end(),
                               [](const TLayerCache* layer, const auto& held) {
                                 return held.first == layer && held.second == layer->version_;
                               });
  if (same) return;
  // Runs drawn with other layers above are dropped and rendered again on demand.
  runs_.clear();
  above_.clear();
  for (const TLayerCache* layer : above) above_.emplace_back(layer, layer->version_);
}

void TLayerCache::AddPieces(const TRect& bounds, int first, int count, const std::vector<const TLayerCache*>& above,
                            std::vector<TLayerPiece>& pieces) {
  if (!source_) return;
  KeepRunsFor(above);
  // to stops at the requested end, at the layer's width and at the picture's width.
  const int to = std::min({first + count, bounds.Width(), source_->Width()});
  const int shownHeight = std::min(bounds.Height(), source_->Height());
  // Each call counts as a new paint for LastUse.
  const std::uint64_t paint = ++paints_;
  // A negative first is raised to 0, and each step jumps to the end of the run it used, so no
  // column is visited twice.
  for (int column = std::max(first, 0); column < to;) {
    Run& run = RunAt(column, to);
    run.LastUse = paint;
    // The piece stops at the layer's right edge, which may fall inside the run.
    const int shownWidth = std::min(run.Picture.Width(), bounds.Width() - run.First);
    pieces.push_back({&run.Picture, bounds.Left + run.First, bounds.Top, shownWidth, shownHeight, transparent_, key_});
    column = run.First + run.Picture.Width();
  }
  DropRunsBeyondBudget(paint);
}

namespace {

// The pieces that show area, each opaque layer with the transparent layers right above it that
// lie exactly over it composed in.
std::vector<TLayerPiece> PiecesOf(const std::vector<TPlacedLayer>& layers, const TRect& area) {
  std::vector<const TPlacedLayer*> shown;
  for (const TPlacedLayer& layer : layers)
    if (layer.Cache && layer.Cache->HasSource()) shown.push_back(&layer);
  const auto over = [](const TPlacedLayer& above, const TPlacedLayer& below) {
    // A transparent layer joins the one below it only when their bounds are equal.
    return above.Cache->Transparent() && above.Bounds == below.Bounds;
  };
  std::vector<TLayerPiece> pieces;
  for (std::size_t i = 0; i < shown.size();) {
    const TPlacedLayer& layer = *shown[i];
    std::vector<const TLayerCache*> above;
    std::size_t next = i + 1;
    // Only an opaque layer takes layers above into its runs; a transparent layer that sits over no
    // opaque one forms pieces of its own.
    if (!layer.Cache->Transparent())
      for (; next < shown.size() && over(*shown[next], layer); ++next) above.push_back(shown[next]->Cache);
    // first is the area's left in the layer's own columns: an area from 300 and a layer at 100
    // give first 200.
    layer.Cache->AddPieces(layer.Bounds, area.Left - layer.Bounds.Left, area.Width(), above, pieces);
    // Skips the layers composed into this one, so they are not drawn twice.
    i = next;
  }
  return pieces;
}

}  // namespace

void PaintLayers(const std::vector<TPlacedLayer>& layers, const TRect& area, TColor background,
                 const TPutPicture& put) {
  const std::vector<TLayerPiece> pieces = PiecesOf(layers, area);
  if (CoverOpaquely(pieces, area)) {
    for (const TLayerPiece& piece : pieces) {
      const int left = std::max(area.Left, piece.Left);
      const int right = std::min(area.Right, piece.Left + piece.Width);
      // Each piece is clipped to the area; column and row give where the clipped rectangle starts
      // in the piece's picture.
      if (left < right)
        put(*piece.Picture, left - piece.Left, area.Top - piece.Top, TRect{left, area.Top, right, area.Bottom});
    }
    return;
  }
  const TBitmap picture = CompositePieces(pieces, area, background);
  // An empty area composes nothing, and put is not called.
  if (picture.Width() > 0 && picture.Height() > 0) put(picture, 0, 0, area);
}

}  // namespace platform::forms
