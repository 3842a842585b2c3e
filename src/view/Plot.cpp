/*
 * Builds the plot's moving layers as picture sources that render columns only when asked.
 * RenderPlot computes the grid geometry and layer width once and hands them, with the shared
 * segment arrays, to the grid source, one curve source per curve and an optional reference source.
 * ComposeLayers renders the bottom layer's columns and has each upper layer draw over them.
 * FirstLoadState gives the state a fresh window reaches on its first load.
 */
#include "view/Plot.h"

#include "view/Curve.h"
#include "view/Grid.h"
#include "view/PlotWidth.h"

namespace dgr {

namespace {

using platform::graphics::TBitmap;
using platform::graphics::TColor;
using platform::graphics::TPictureSource;

// The layers leave no pixel of their bottom row painted, so it is the fill.
class LayerSource : public TPictureSource {
public:
  LayerSource(int width, int height) : width_(width), height_(height) {}
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  TColor BottomLeftColor() const override { return LayerFillColor; }

private:
  int width_;
  int height_;
};

class GridSource final : public LayerSource {
public:
  GridSource(int width, const PlotState& state, const PlotGeometry& geometry)
      : LayerSource(width, state.LayerHeight), state_(state), geometry_(geometry) {}

protected:
  // Each call renders the requested columns anew from the state and geometry held by value.
  TBitmap RenderColumns(int first, int count) const override { return DrawGrid(state_, geometry_, {first, count}); }

private:
  PlotState state_;
  PlotGeometry geometry_;
};

class CurveSource final : public LayerSource {
public:
  CurveSource(int width, const CurveTraits& curve, std::shared_ptr<const SegmentArrays> arrays, const CurveInput& input)
      : LayerSource(width, input.LayerHeight), curve_(curve), arrays_(std::move(arrays)), input_(input) {}

protected:
  TBitmap RenderColumns(int first, int count) const override {
    // The member pointer in the traits picks this curve's array out of the shared SegmentArrays.
    return DrawCurve(curve_, (*arrays_).*curve_.Data, input_, {first, count});
  }
  // The strokes alone: the fill is the see-through colour.
  void DrawColumnsOver(TBitmap& target, int first) const override {
    DrawCurveOnto(curve_, (*arrays_).*curve_.Data, input_, target, first);
  }

private:
  // Bound to an entry of the Curves table that RenderPlot passes, which lives as long as the
  // program.
  const CurveTraits& curve_;
  std::shared_ptr<const SegmentArrays> arrays_;
  CurveInput input_;
};

class ReferenceSource final : public LayerSource {
public:
  ReferenceSource(int width, std::shared_ptr<const SegmentArrays> arrays, const CurveInput& input)
      : LayerSource(width, input.LayerHeight), arrays_(std::move(arrays)), input_(input) {}

protected:
  TBitmap RenderColumns(int first, int count) const override {
    TBitmap picture = DrawCurve(ReferenceCurve, arrays_->CodeData, input_, {first, count});
    for (int y = 0; y < picture.Height(); ++y) {
      TColor* row = picture.Row(y);
      // Clears each pixel whose layer column first + x plus row is odd; e.g. first 10 and row 0
      // keep x 0, 2, 4. Counting from the layer column keeps the dots aligned whichever run is
      // rendered.
      for (int x = (first + y) % 2 == 0 ? 1 : 0; x < count; x += 2) row[x] = LayerFillColor;
    }
    return picture;
  }

private:
  std::shared_ptr<const SegmentArrays> arrays_;
  CurveInput input_;
};

}  // namespace

PlotLayers RenderPlot(std::shared_ptr<const SegmentArrays> arrays, const PlotState& state,
                      const PlotGeometry& previous, std::shared_ptr<const SegmentArrays> reference) {
  // A null arrays pointer becomes empty arrays, so every layer has arrays to read.
  if (!arrays) arrays = std::make_shared<const SegmentArrays>();
  PlotLayers layers;
  layers.Geometry = GridGeometry(state, previous);
  layers.Width = LayerWidth(state.SegmentCount, state.Zoom, state.PlotWidth);
  layers.Grid = std::make_shared<GridSource>(layers.Width, state, layers.Geometry);
  for (const CurveTraits& curve : Curves) {
    // Stored at the curve's enumeration index, which the static_assert on Curves makes equal to
    // its position in the table.
    layers.Curves[IndexOf(curve.Id)] = std::make_shared<CurveSource>(
        layers.Width, curve, arrays, CurveInput{state.Zoom, layers.Geometry, state.LayerHeight});
  }
  // The reference layer is made only when its code array has the file's length and that length is
  // nonzero; otherwise Reference stays null and ComposeLayers passes over it.
  if (reference && reference->CodeData.size() == arrays->CodeData.size() && !arrays->CodeData.empty()) {
    layers.Reference = std::make_shared<ReferenceSource>(
        layers.Width, std::move(reference), CurveInput{state.Zoom, layers.Geometry, state.LayerHeight});
  }
  return layers;
}

TBitmap ComposeLayers(const TPictureSource& bottom, std::span<const TPictureSource* const> above, ColumnRange columns) {
  TBitmap picture = bottom.Columns(columns.First, columns.Count);
  for (const TPictureSource* layer : above)
    if (layer) layer->DrawColumnsOver(picture, columns.First);
  return picture;
}

PlotState FirstLoadState(int segmentCount, bool depotMode, int groupSize, int zoom, int screenWidth) {
  PlotState state{segmentCount, zoom, 0, depotMode, groupSize, DesignLayerHeight};
  // The width adapts only to a count that differs from the 0 a new window holds.
  if (segmentCount != 0) {
    // Only the fitted plot width is kept; the panel is taken at its design width.
    state.PlotWidth = FitPlotWidth({.SegmentCount = segmentCount,
                                    .BasePlotWidth = DesignPlotWidth,
                                    .BasePanelWidth = DesignPanelWidth,
                                    .FrameWidth = DesignFrameWidth,
                                    .ScreenWidth = screenWidth,
                                    .PanelWidth = DesignPanelWidth,
                                    .WindowLeft = DesignWindowLeft})
                          .PlotWidth;
  }
  return state;
}

}  // namespace dgr
