#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <utility>
#include <vector>

#include <FL/Fl_Group.H>
#include <FL/Fl_Widget.H>

#include "platform/fltk/LayerComposite.h"
#include "platform/graphics/PictureSource.h"

namespace platform::fltk {

using platform::graphics::TBitmap;
using platform::graphics::TColor;
using platform::graphics::TPictureSource;

// One picture layer. It draws nothing itself: the group it lies in composites all its image
// children at once (PaintImageLayers), so that transparent layers show the ones below. It
// renders only the columns it shows, in tiles of which it keeps the few used last. An opaque
// layer's tiles also hold the transparent layers right above it that lie exactly over it, so
// that a stack of layers is composed once per tile rather than on every paint. It takes no
// mouse event, so the form passes them to the model, and no keyboard focus.
class ImageWidget : public Fl_Widget {
public:
  ImageWidget(int x, int y, int w, int h) : Fl_Widget(x, y, w, h) {
    box(FL_NO_BOX);
    clear_visible_focus();
  }

  void SetSource(std::shared_ptr<const TPictureSource> source, bool transparent);
  bool HasSource() const { return source_ != nullptr; }
  bool Transparent() const { return transparent_; }

  // Appends the pieces that show columns [first, first + count) of the widget, window
  // coordinates, with the given layers laid over it in each, rendering the tiles that are not
  // kept yet.
  void AddPieces(int first, int count, const std::vector<const ImageWidget*>& above, std::vector<ImageLayer>& pieces);

  // Columns rendered at least at a time where the picture allows.
  static constexpr int MinRunWidth = 128;
  // About one and a half of the widest plots; a paint that needs more keeps them all until the
  // next paint.
  static constexpr int KeptColumns = 2048;

protected:
  void draw() override {}

private:
  // A kept run of columns from first on, as wide as its picture. Runs never overlap.
  struct Tile {
    int first = 0;
    TBitmap picture;
    std::uint64_t lastUse = 0;  // the paint that last showed it
  };
  Tile& RenderRun(int first, int count);
  // Drops the runs shown longest ago while more than KeptColumns are kept, but none shown in
  // the given paint.
  void DropTilesBeyondBudget(std::uint64_t paint);
  // Keeps the tiles if they hold the same layers above.
  void KeepTilesFor(const std::vector<const ImageWidget*>& above);

  std::shared_ptr<const TPictureSource> source_;
  std::uint64_t version_ = 0;  // unique to each source set, in any widget
  std::vector<std::pair<const ImageWidget*, std::uint64_t>> above_;  // what the kept tiles hold above
  bool transparent_ = false;
  TColor key_ = platform::graphics::clWhite;
  std::list<Tile> tiles_;  // a list, so that a piece's picture stays put while others come and go
  std::uint64_t paints_ = 0;
};

bool HasImageChildren(const Fl_Group& group);

// Composites the visible ImageWidget children of `group`, bottom to top, over `background`,
// into the window rectangle (x, y, w, h), which also clips them.
void PaintImageLayers(const Fl_Group& group, int x, int y, int w, int h, TColor background);

}  // namespace platform::fltk
