#pragma once

#include <span>
#include <string>
#include <vector>

#include "TitleStrip.h"
#include "diagram_file/DiagramFile.h"
#include "view/Curves.h"

namespace dgr {

// The title strip's entries above a picture for a report: the file as named, its record time,
// sensor and segment count, then a colour key with the name of each curve shown, in the curve's
// colour. Only the file's header is read.
std::vector<TitleItem> ReportTitle(const std::string& path, const DiagramFile& file,
                                   std::span<const CurveTraits* const> curvesShown);

}  // namespace dgr
