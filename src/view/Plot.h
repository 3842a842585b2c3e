#pragma once

#include <array>
#include <initializer_list>
#include <memory>
#include <span>

#include "diagram_file/SegmentArrays.h"
#include "platform/graphics/PictureSource.h"
#include "view/Columns.h"
#include "view/Curves.h"
#include "view/PlotGeometry.h"
#include "view/PlotState.h"

namespace dgr {

// The four moving layers of the plot and where the plot lies in them. Each layer is a picture
// source: it renders any run of its columns when asked, and nothing before.
struct PlotLayers {
  PlotGeometry Geometry;
  int Width = 0;  // of every moving layer
  std::shared_ptr<const platform::graphics::TPictureSource> Grid;
  std::array<std::shared_ptr<const platform::graphics::TPictureSource>, CurveCount> Curves;  // by curve
  std::shared_ptr<const platform::graphics::TPictureSource> Reference;  // another file's sensor code, when given
};

// The plot pipeline, the one way to the plot's pictures: computes the geometry for the state
// (keeping the previous one when there are no segments) and makes the grid layer and one layer
// per curve from its array, and with reference arrays of the same segment count the reference
// layer: their sensor code as ReferenceCurve, dotted (a pixel of it stands where its column and
// row add up to an even number). The layers share the arrays.
PlotLayers RenderPlot(std::shared_ptr<const SegmentArrays> arrays, const PlotState& state,
                      const PlotGeometry& previous, std::shared_ptr<const SegmentArrays> reference = nullptr);

// The picture the layers make together over the given columns: the bottom layer's columns with
// each layer above laid over it in order, as the window composes them; absent (null) layers are
// passed over.
platform::graphics::TBitmap ComposeLayers(const platform::graphics::TPictureSource& bottom,
                                          std::span<const platform::graphics::TPictureSource* const> above,
                                          ColumnRange columns);
inline platform::graphics::TBitmap ComposeLayers(const platform::graphics::TPictureSource& bottom,
                                                 std::initializer_list<const platform::graphics::TPictureSource*> above,
                                                 ColumnRange columns) {
  return ComposeLayers(bottom, std::span(above.begin(), above.size()), columns);
}

// The view state a window that has just started reaches by loading a file of segmentCount
// segments in the given site mode and then choosing zoom: a file with segments widens the
// plot for its count on a screen screenWidth wide.
PlotState FirstLoadState(int segmentCount, bool depotMode, int groupSize, int zoom, int screenWidth);

}  // namespace dgr
