// The plot: width adaptation to the segment count, and the moving layers.

#include "app/MForm.h"
#include "view/Plot.h"
#include "view/PlotWidth.h"

namespace dgr {

void TMForm::FitPlotWidth() {
  const PlotWidthFit fit = dgr::FitPlotWidth({.SegmentCount = segmentCount_,
                                           .BasePlotWidth = basePlotWidth_,
                                           .BasePanelWidth = basePanelWidth_,
                                           .FrameWidth = frameWidth_,
                                           .ScreenWidth = screenWidth_,
                                           .PanelWidth = pGraf->Width(),
                                           .WindowLeft = Left()});
  SetLeft(fit.WindowLeft);
  pGraf->SetWidth(fit.PanelWidth);
  pDat->SetWidth(pDat->Width() + fit.PanelWidthChange);
  // The pan scroll bar spans the plot, however wide.
  pShift->SetWidth(pShift->Width() + fit.PanelWidthChange);
  sbShift->SetWidth(sbShift->Width() + fit.PanelWidthChange);
  plotWidth_ = fit.PlotWidth;
}

void TMForm::MoveLayers(int left) {
  imGrid->SetLeft(left);
  for (const CurveControls& curve : curves_) curve.Layer->SetLeft(left);
  imRef->SetLeft(left);
}

// New pictures for the layers, from the pipeline; where they stand is PanTo's.
void TMForm::RedrawLayers() {
  PlotLayers layers = RenderPlot(
      arrays_, {segmentCount_, zoom_, plotWidth_, depotMode_, groupSize_, imGrid->Height()}, plot_, reference_);
  plot_ = layers.Geometry;
  imGrid->SetWidth(layers.Width);
  imGrid->SetSource(std::move(layers.Grid));
  for (std::size_t i = 0; i < CurveCount; ++i) {
    curves_[i].Layer->SetWidth(layers.Width);
    curves_[i].Layer->SetSource(std::move(layers.Curves[i]));
  }
  imRef->SetWidth(layers.Width);
  imRef->SetSource(std::move(layers.Reference));
}

}  // namespace dgr
