// Zoom, panning by scroll bar and by dragging, layer visibility and the cursor read-out.

#include <string>

#include "app/MForm.h"
#include "view/Cursor.h"
#include "view/Pan.h"

namespace dgr {

using platform::forms::TComponent;
using enum platform::forms::TCursor;

// The zoom list keeps the plot point at the middle of the visible plot in place.
void TMForm::ZoomChange(TObject*) { ZoomTo(ZoomFactor(cbZoom->ItemIndex()), imBlank->Width() / 2); }

// One pass: the layers for the new zoom, then their place, the scroll bar and the cursor.
void TMForm::ZoomTo(int zoom, int anchorX) {
  if (zoom == zoom_) return;
  const SegmentScale before = ScaleOf(plot_, zoom_, segmentCount_);
  const int leftBefore = imCode->Left();
  zoom_ = zoom;
  RedrawLayers();
  PanTo(ZoomedLeft(before, leftBefore, ScaleOf(plot_, zoom_, segmentCount_), PanRangeNow(), anchorX));
}

PanRange TMForm::PanRangeNow() const { return {homeLeft_, imCode->Width(), imBlank->Width()}; }

// The scroll bar is set from here only; its user-only event leads back here without re-entering.
void TMForm::PanTo(int left) {
  const PanRange range = PanRangeNow();
  MoveLayers(range.Clamp(left));
  sbShift->SetPageSize(range.VisibleWidth);
  sbShift->SetLargeChange(range.VisibleWidth);
  sbShift->SetParams(range.OffsetOf(left), 0, range.Extent());
  pShift->SetVisible(range.Pans());
  // A pointer resting on the plot now points at another segment.
  if (pointerX_) ShowCursor(*pointerX_);
}

void TMForm::sbShiftScroll(TObject*) { PanTo(PanRangeNow().LeftAt(sbShift->Position())); }

void TMForm::MDown(TObject*, TMouseButton, TShiftState, int x, int) {
  if (!PanRangeNow().Pans()) return;
  dragging_ = true;
  dragX_ = x;
  imBlank->SetCursor(crSizeWE);
}

void TMForm::MUp(TObject*, TMouseButton, TShiftState, int, int) {
  dragging_ = false;
  imBlank->SetCursor(crCross);
}

void TMForm::ImgMouseMove(TObject*, TShiftState, int x, int) {
  if (dragging_) {
    const std::optional<DragStepResult> step =
        DragStep({.Range = PanRangeNow(), .CodeLeft = imCode->Left(), .DragX = dragX_, .X = x});
    pointerX_ = x;
    if (!step) {
      ShowCursor(x);
      return;
    }
    stLX->SetCaption(step->Text);
    dragX_ = x;
    PanTo(step->Left);
    return;
  }

  pointerX_ = x;
  ShowCursor(x);
}

// Over a segment of the shown arrays, the mark and the read-out show it; elsewhere the mark
// hides and the read-out keeps the last segment of the same arrays.
void TMForm::ShowCursor(int x) {
  const SegmentArrays& arrays = *arrays_;
  const std::optional<int> segment = CursorSegment({.X = x,
                                                    .HomeLeft = homeLeft_,
                                                    .CodeLeft = imCode->Left(),
                                                    .Geometry = plot_,
                                                    .Zoom = zoom_,
                                                    .SegmentCount = int(arrays.CodeData.size())});
  pMark->SetVisible(segment.has_value());
  if (!segment) return;
  pMark->SetLeft(homeLeft_ + x);
  const std::size_t i = std::size_t(*segment);
  stSeg->SetCaption(std::to_string(*segment + 1));
  for (const CurveTraits& curve : Curves) {
    const std::uint8_t value = (arrays.*curve.Data)[i];
    ControlsOf(curve.Id).Value->SetCaption(value == curve.Blank ? "" : std::to_string(value));
  }
  if (reference_ && reference_->CodeData.size() == arrays.CodeData.size())
    stRVal->SetCaption(ReferenceReadout(arrays.CodeData[i], reference_->CodeData[i]));
}

void TMForm::ClearCursor() {
  pMark->SetVisible(false);
  stSeg->SetCaption("");
  for (const CurveTraits& curve : Curves) ControlsOf(curve.Id).Value->SetCaption("");
  stRVal->SetCaption("");
}

void TMForm::ImgMouseLeave(TObject*) {
  pointerX_.reset();
  pMark->SetVisible(false);
}

// The visibility buttons are tagged with the curves in drawing order.
void TMForm::GrafShow(TObject* sender) {
  const int tag = static_cast<TComponent*>(sender)->Tag();
  if (tag < 0 || tag >= int(CurveCount)) return;
  const CurveControls& curve = curves_[std::size_t(tag)];
  curve.Layer->SetVisible(curve.Button->Down());
}

}  // namespace dgr
