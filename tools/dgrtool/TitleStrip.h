#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/PictureSource.h"
#include "platform/graphics/PngFile.h"

namespace dgr {

// One entry of a title strip: a text, and before it a small square of a colour when it is a
// colour key. An entry too wide for the strip is shortened with "..." where text is taken out:
// at its start when KeepEnd (a path, whose end names the file), else at its end.
struct TitleItem {
  std::string Text;
  std::optional<platform::graphics::TColor> Key;
  bool KeepEnd = false;
};

// The sizes of a title strip, in pixels. Entries stand on lines LinePitch apart, the first at
// TopMargin, the text in the built-in bitmap font; the strip's last row is a separating line.
struct TitleStripMetrics {
  static constexpr int SideMargin = 4;    // kept clear at the left and right ends
  static constexpr int TopMargin = 3;
  static constexpr int LinePitch = 16;    // the font's 13-pixel cell and 3 pixels between lines
  static constexpr int ItemGap = 12;      // between entries of a line
  static constexpr int KeySize = 9;       // the colour square's side
  static constexpr int KeyTop = 2;        // the square's top, below the top of its line
  static constexpr int KeyGap = 4;        // between the square and its text
  static constexpr int BottomMargin = 1;  // the separating line
};

// A strip of text entries above a picture, as wide as it. The entries flow from left to right
// and onto further lines where the width ends, so the strip grows taller, never wider; one entry
// wider than a whole line is shortened to fit it. Laid out once; any run of columns is rendered
// alone, so a strip over a picture of a million columns never exists whole.
class TitleStrip final : public platform::graphics::TPictureSource {
public:
  TitleStrip(std::vector<TitleItem> items, int width);

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  platform::graphics::TColor BottomLeftColor() const override;

protected:
  platform::graphics::TBitmap RenderColumns(int first, int count) const override;

private:
  struct Placed {
    TitleItem Item;
    int Left = 0;
    int Top = 0;
  };

  int width_;
  int height_ = 0;
  std::vector<Placed> placed_;
};

// The picture with the columns of top stacked above those of below, top as wide as below: rows
// of top first, then every row of below, each run of columns rendered from both.
platform::graphics::ColumnPicture StackedAbove(std::shared_ptr<const platform::graphics::TPictureSource> top,
                                               platform::graphics::ColumnPicture below);

}  // namespace dgr
