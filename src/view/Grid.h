#pragma once

#include "platform/graphics/Bitmap.h"
#include "view/Columns.h"
#include "view/PlotGeometry.h"
#include "view/PlotState.h"

namespace dgr {

using platform::graphics::TBitmap;

// Pixels per segment at zoom 1, at least 1: the visible plot width shared among the segments.
// Zoom Z makes every segment Z times as wide.
int ZoomOneStretch(int segmentCount, int plotWidth);

// Whether the overview squeezes several segments into a column: the plot is wider than the
// visible plot at zoom 1.
bool Squeezed(int segmentCount, int zoom, int plotWidth);

// Width of the moving layers: the whole zoomed plot with 16 pixels each side, at least the
// visible plot width. The overview is as wide as the visible plot; it shows a file that fits
// at zoom 1 as zoom 1 does.
int LayerWidth(int segmentCount, int zoom, int plotWidth);

// The geometry for the state. With no segments the previous geometry stays, apart from the
// bottom margin, which is always 20.
PlotGeometry GridGeometry(const PlotState& state, const PlotGeometry& previous);

// Renders the given columns of the grid layer with the geometry GridGeometry gave: zero line,
// dotted segment lines every 8 segments (in a squeezed overview, every 8 x 2^j segments that
// keep them 8 pixels apart) from the right end with their bottom (segment) and top
// (scale) labels, a label left out where it would overlap or crowd the one drawn before it on
// its row, dashed group lines and left border, and dotted level lines every 20 code units, in
// that order, on the layer fill. With no segments the layer is fill only.
TBitmap DrawGrid(const PlotState& state, const PlotGeometry& geometry, ColumnRange columns);

}  // namespace dgr
