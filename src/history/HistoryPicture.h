#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include "history/HistoryAxes.h"
#include "history/HistoryLayout.h"
#include "history/HistoryScan.h"
#include "history/LevelTraces.h"
#include "platform/graphics/PictureSource.h"

namespace dgr {

// The picture of a history (HistoryLayout says where each part stands). The heat-map shows the
// sensor codes, segments across from the left and dumps down in time order, each cell in the
// colour HeatMapColour gives its code. Beside it, on the same rows, the level panel traces the
// water and the fuel level (LevelTraces). The date axis, the segment scale, the colour key and
// the legend stand around them, in the built-in bitmap font. A marked row, the dump the viewer
// shows, has a black triangle pointing at it from either side and its band across the level
// panel tinted. Any run of columns, or of rows, is rendered from the scan's cells when asked.
class THistoryPicture final : public platform::graphics::TPictureSource {
public:
  // markedRow is a row of the scan's dumps, or nothing.
  THistoryPicture(std::shared_ptr<const HistoryScan> scan, const HistorySizes& sizes = {},
                  std::optional<std::size_t> markedRow = std::nullopt);

  int Width() const override { return layout_.Width; }
  int Height() const override { return layout_.Height; }
  platform::graphics::TColor BottomLeftColor() const override;

  // Pixel rows [top, top + count) of the picture, all its columns: for what takes a picture a
  // band of rows at a time, such as a PNG file. Called with 0 <= top, 0 < count and
  // top + count <= Height().
  platform::graphics::TBitmap RenderRows(int top, int count) const;

  const HistoryLayout& Layout() const { return layout_; }
  std::optional<std::size_t> MarkedRow() const { return markedRow_; }

protected:
  platform::graphics::TBitmap RenderColumns(int first, int count) const override;

private:
  void Draw(PictureRun& run) const;
  void DrawHeatMap(PictureRun& run) const;
  void DrawMarks(PictureRun& run) const;

  std::shared_ptr<const HistoryScan> scan_;
  HistoryLayout layout_;
  std::optional<std::size_t> markedRow_;
  LevelTraces traces_;
  HistoryAxes axes_;
};

}  // namespace dgr
