// The plot: width adaptation to the segment count, and the four moving layers.

#include <array>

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
  for (TImage* layer : {imRef, imFuel, imAir, imCode, imGrid}) layer->SetLeft(left);
}

TMForm::CurveControls TMForm::ControlsOf(Curve curve) const {
  switch (curve) {
    case Curve::Code: return {imCode, stSVal};
    case Curve::Air: return {imAir, stAVal};
    case Curve::Fuel: return {imFuel, stFVal};
  }
  return {};
}

TSpeedButton* TMForm::CurveButton(int index) const {
  const std::array<TSpeedButton*, CurveCount> buttons{SpeedButton2, SpeedButton3, SpeedButton4};
  return buttons.at(std::size_t(index));
}

// New pictures for the layers, from the pipeline; where they stand is PanTo's.
void TMForm::RedrawLayers() {
  PlotLayers layers = RenderPlot(
      arrays_, {segmentCount_, zoom_, plotWidth_, depotMode_, groupSize_, imGrid->Height()}, plot_, reference_);
  plot_ = layers.Geometry;
  imGrid->SetWidth(layers.Width);
  imGrid->SetSource(std::move(layers.Grid));
  for (const CurveTraits& curve : Curves) {
    TImage* layer = ControlsOf(curve.Id).Layer;
    layer->SetWidth(layers.Width);
    layer->SetSource(std::move(layers.Curves[IndexOf(curve.Id)]));
  }
  imRef->SetWidth(layers.Width);
  imRef->SetSource(std::move(layers.Reference));
}

}  // namespace dgr
