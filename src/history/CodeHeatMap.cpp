/*
 * Reduces each dump's row of sensor codes to a fixed number of heat-map cells, then holds the rows
 * of a whole history. The constructor fixes how many neighbouring segments share a column. CellsOf
 * turns one dump's codes into a row of rounded means under that grouping. TakeRows then takes all
 * such rows at once, and only while none are held.
 */
#include "history/CodeHeatMap.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace dgr {

CodeHeatMap::CodeHeatMap(std::int32_t segmentCount, int maxColumns) : segmentCount_(segmentCount) {
  if (segmentCount < 0 || maxColumns < 1) throw std::invalid_argument("a heat-map needs segments and columns");
  // Segments per column are rounded up, and at least 1 even for 0 segments. For example, 3001
  // segments in at most 1024 columns gives ceil(3001/1024) = 3. The sum is taken in 64 bits so
  // that adding maxColumns cannot overflow.
  segmentsPerColumn_ = std::max(1, int((std::int64_t(segmentCount) + maxColumns - 1) / maxColumns));
  // Recomputed from the rounded-up share, so it can be less than maxColumns. For example, 3001
  // segments at 3 per column gives 1001 columns, the last holding one segment.
  columns_ = int((std::int64_t(segmentCount) + segmentsPerColumn_ - 1) / segmentsPerColumn_);
}

namespace {

// The rounded mean of each run of Per codes, for count runs: with the divisor known when compiled,
// the division is a multiplication and the sums are taken several runs at a time.
template <std::size_t Per>
void MeansOf(const std::uint8_t* codes, std::size_t count, std::uint8_t* cells) {
  for (std::size_t cell = 0; cell < count; ++cell, codes += Per) {
    unsigned sum = 0;
    for (std::size_t i = 0; i < Per; ++i) sum += codes[i];
    // Adding half the divisor rounds to the nearest whole. For example, codes 10 and 11 give (21 +
    // 1) / 2 = 11.
    cells[cell] = static_cast<std::uint8_t>((sum + Per / 2) / Per);
  }
}

// Common group sizes go to a compiled-in divisor. Any other size takes the same loop with a
// runtime divisor, with the same result.
void MeansOf(const std::uint8_t* codes, std::size_t per, std::size_t count, std::uint8_t* cells) {
  switch (per) {
    case 2: return MeansOf<2>(codes, count, cells);
    case 4: return MeansOf<4>(codes, count, cells);
    case 8: return MeansOf<8>(codes, count, cells);
    case 16: return MeansOf<16>(codes, count, cells);
    default: break;
  }
  for (std::size_t cell = 0; cell < count; ++cell, codes += per) {
    unsigned sum = 0;
    for (std::size_t i = 0; i < per; ++i) sum += codes[i];
    cells[cell] = static_cast<std::uint8_t>((sum + per / 2) / per);
  }
}

}  // namespace

void CodeHeatMap::CellsOf(std::span<const std::uint8_t> codes, std::uint8_t* cells) const {
  if (codes.size() != std::size_t(segmentCount_)) throw std::invalid_argument("a row of another segment count");
  const auto per = std::size_t(segmentsPerColumn_);
  // With one segment per column each cell is the code itself, so the row is a straight copy.
  if (per == 1) {
    std::copy(codes.begin(), codes.end(), cells);
    return;
  }
  // Whole columns, then the last, which holds the segments left.
  const std::size_t whole = codes.size() / per;
  MeansOf(codes.data(), per, whole, cells);
  // For example, 3001 segments at 3 per column give 1000 whole columns and 1 segment left. Its
  // mean is its own code, written to cell 1000, the last of the 1001 columns.
  if (const std::size_t left = codes.size() - whole * per; left > 0) MeansOf(codes.data() + whole * per, left, 1, cells + whole);
}

void CodeHeatMap::TakeRows(std::vector<std::uint8_t> cells, std::size_t rows) {
  if (rows_ != 0) throw std::logic_error("a heat-map takes rows only while it holds none");
  // The vector must hold exactly rows times Columns() cells, since Row() indexes it by that
  // stride.
  if (cells.size() != rows * std::size_t(columns_)) throw std::invalid_argument("cells of another number of rows or columns");
  cells_ = std::move(cells);
  rows_ = rows;
}

}  // namespace dgr
