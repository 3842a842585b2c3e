#include "history/CodeHeatMap.h"

#include <algorithm>
#include <stdexcept>

namespace dgr {

CodeHeatMap::CodeHeatMap(std::int32_t segmentCount, int maxColumns) : segmentCount_(segmentCount) {
  if (segmentCount < 0 || maxColumns < 1) throw std::invalid_argument("a heat-map needs segments and columns");
  segmentsPerColumn_ = std::max(1, int((std::int64_t(segmentCount) + maxColumns - 1) / maxColumns));
  columns_ = int((std::int64_t(segmentCount) + segmentsPerColumn_ - 1) / segmentsPerColumn_);
}

void CodeHeatMap::Reserve(std::size_t rows) { cells_.reserve(rows * std::size_t(columns_)); }

void CodeHeatMap::Append(std::span<const std::uint8_t> codes) {
  if (codes.size() != std::size_t(segmentCount_)) throw std::invalid_argument("a row of another segment count");
  ++rows_;
  if (segmentsPerColumn_ == 1) {
    cells_.insert(cells_.end(), codes.begin(), codes.end());
    return;
  }
  for (std::size_t first = 0; first < codes.size(); first += std::size_t(segmentsPerColumn_)) {
    const std::size_t count = std::min(codes.size() - first, std::size_t(segmentsPerColumn_));
    unsigned sum = 0;
    for (std::size_t i = first; i < first + count; ++i) sum += codes[i];
    cells_.push_back(static_cast<std::uint8_t>((sum + count / 2) / count));
  }
}

}  // namespace dgr
