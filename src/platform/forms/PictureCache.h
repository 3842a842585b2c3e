#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <utility>
#include <vector>

#include "platform/forms/LayerPieces.h"
#include "platform/forms/Types.h"
#include "platform/graphics/PictureSource.h"

namespace platform::forms {

// The picture cache of one image layer, for a backend that shows it. It renders only the columns
// shown, in runs of which it keeps the few shown last. An opaque layer's runs also hold the
// transparent layers right above it that lie exactly over it, so that a stack of layers is
// composed once per run rather than on every paint. Runs are in the picture's own columns, so
// they stay good while the layer moves; they are dropped when its source, or what lies over it,
// changes. A backend keeps one per image control and paints a parent's layers with PaintLayers.
class TLayerCache {
public:
  // Drops every kept run.
  void SetSource(std::shared_ptr<const platform::graphics::TPictureSource> source, bool transparent);
  bool HasSource() const { return source_ != nullptr; }
  bool Transparent() const { return transparent_; }

  // Appends the pieces that show columns [first, first + count) of the layer lying at bounds (a
  // piece stops at the bounds), with the layers `above` composed into each, rendering the
  // columns not kept yet. The pieces point into runs that stay until the next call.
  void AddPieces(const TRect& bounds, int first, int count, const std::vector<const TLayerCache*>& above,
                 std::vector<TLayerPiece>& pieces);

  // Columns rendered at least at a time where the picture allows.
  static constexpr int MinRunWidth = 128;
  // About one and a half of the widest plots; a paint that needs more keeps them all until the
  // next paint.
  static constexpr int KeptColumns = 2048;

private:
  // A kept run of columns from First on, as wide as its picture. Runs never overlap.
  struct Run {
    int First = 0;
    platform::graphics::TBitmap Picture;
    std::uint64_t LastUse = 0;  // the paint that last showed it
  };
  Run& RenderRun(int first, int count);
  // The kept run that holds the column, else a new one rendered over the gap it lies in.
  Run& RunAt(int column, int to);
  // Drops the runs shown longest ago while more than KeptColumns are kept, but none shown in
  // the given paint.
  void DropRunsBeyondBudget(std::uint64_t paint);
  // Keeps the runs if they hold the same layers above.
  void KeepRunsFor(const std::vector<const TLayerCache*>& above);

  std::shared_ptr<const platform::graphics::TPictureSource> source_;
  std::uint64_t version_ = 0;  // unique to each source set, in any cache
  std::vector<std::pair<const TLayerCache*, std::uint64_t>> above_;  // what the kept runs hold above
  bool transparent_ = false;
  platform::graphics::TColor key_ = platform::graphics::clWhite;
  std::list<Run> runs_;  // a list, so that a piece's picture stays put while others come and go
  std::uint64_t paints_ = 0;
};

// A shown image layer as a paint sees it: its cache and its bounds in the parent's client
// coordinates.
struct TPlacedLayer {
  TLayerCache* Cache = nullptr;
  TRect Bounds;
};

// How a backend puts a finished picture on the screen: the pixels of picture from (column, row)
// on, as many as `screen` holds, at `screen` in the parent's client coordinates.
using TPutPicture =
    std::function<void(const platform::graphics::TBitmap& picture, int column, int row, const TRect& screen)>;

// Paints `area` of a parent's client area: the layers bottom to top (those without a source are
// passed over) over background. Opaque runs side by side that cover the area go to `put` as
// they are; otherwise the area is composed into one picture, which goes to `put`.
void PaintLayers(const std::vector<TPlacedLayer>& layers, const TRect& area, platform::graphics::TColor background,
                 const TPutPicture& put);

}  // namespace platform::forms
