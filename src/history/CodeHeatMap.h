#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace dgr {

// Heat-map columns a history keeps at most by default: wider files share a column among
// neighbouring segments.
inline constexpr int DefaultHeatMapColumns = 1024;

// The sensor codes of a history as its heat-map shows them: a row per dump, in the order they
// are taken, and a cell per column. Column c stands for segments [c * SegmentsPerColumn(),
// (c + 1) * SegmentsPerColumn()), the last for those left, and holds their mean code rounded to
// the nearest whole. One byte per cell is all that is kept of a dump's arrays.
class CodeHeatMap {
public:
  CodeHeatMap() = default;
  // For dumps of segmentCount segments (0 or more) in at most maxColumns columns (1 or more).
  CodeHeatMap(std::int32_t segmentCount, int maxColumns);

  std::int32_t SegmentCount() const { return segmentCount_; }
  int SegmentsPerColumn() const { return segmentsPerColumn_; }
  int Columns() const { return columns_; }
  std::size_t Rows() const { return rows_; }

  // Writes the row of a dump's sensor codes, SegmentCount() of them, to cells, Columns() of them.
  void CellsOf(std::span<const std::uint8_t> codes, std::uint8_t* cells) const;
  // Takes rows of cells as CellsOf writes them, one after another, for the rows of a heat-map
  // that holds none yet.
  void TakeRows(std::vector<std::uint8_t> cells, std::size_t rows);
  // The cells of a row, Columns() of them.
  std::span<const std::uint8_t> Row(std::size_t row) const {
    return {cells_.data() + row * std::size_t(columns_), std::size_t(columns_)};
  }
  // The first segment of a column.
  std::int32_t FirstSegmentOf(int column) const { return column * segmentsPerColumn_; }

private:
  std::int32_t segmentCount_ = 0;
  int segmentsPerColumn_ = 1;
  int columns_ = 0;
  std::size_t rows_ = 0;
  std::vector<std::uint8_t> cells_;
};

}  // namespace dgr
