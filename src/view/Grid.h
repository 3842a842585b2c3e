#pragma once

#include "platform/graphics/Bitmap.h"
#include "view/Columns.h"
#include "view/PlotGeometry.h"
#include "view/PlotState.h"

namespace dgr {

// Pixels per segment at zoom 1, at least 1: the visible plot width shared among the segments.
// Zoom Z makes every segment Z times as wide.
int ZoomOneStretch(int segmentCount, int plotWidth);

// Whether the overview squeezes several segments into a column: it does exactly for a file whose
// layers at zoom 1 are wider than the visible plot. This alone decides it; the geometry records
// the outcome for the scale of the curves, the grid and the cursor.
bool Squeezed(int segmentCount, int zoom, int plotWidth);

// Width of the moving layers, at least the visible plot width. At zoom 1 the plot shares the
// visible plot, and the layers grow to the segments at a pixel each with 16 pixels each side
// only where that is wider. Zoomed, they hold every segment at Z times its zoom-1 width with 16
// pixels each side. The overview is the zoom-1 layers for a file that fits, and as wide as the
// visible plot otherwise.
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
platform::graphics::TBitmap DrawGrid(const PlotState& state, const PlotGeometry& geometry, ColumnRange columns);

}  // namespace dgr
