/*
 * Keeps a scroll bar's range and position consistent. Every change of position, Min or Max goes
 * through SetParams, which refuses a reversed range and clamps the position. Changes mark the
 * control changed; OnChange follows position changes from any caller, while OnScroll follows only
 * moves made through UserSetPosition inside Application's input dispatch.
 */
#include "platform/forms/ScrollBar.h"

#include <algorithm>

#include "platform/forms/Application.h"
#include "platform/forms/Exception.h"

namespace platform::forms {

TScrollBar::TScrollBar(TComponent* owner) : TWinControl(owner) {}

void TScrollBar::SetKind(TScrollBarKind kind) {
  if (kind != kind_) {
    kind_ = kind;
    Changed(TChange::Appearance);
  }
}

void TScrollBar::SetPosition(int position) { SetParams(position, min_, max_); }

void TScrollBar::SetMin(int min) { SetParams(position_, min, max_); }

void TScrollBar::SetMax(int max) { SetParams(position_, min_, max); }

void TScrollBar::SetParams(int position, int min, int max) {
  // The throw comes before any field is written, so a refused call changes nothing.
  if (max < min) {
    throw Exception("Scroll bar property out of range");
  }
  // For example, SetMax(50) with position 80 stores 50 and runs OnChange.
  position = std::clamp(position, min, max);
  const bool rangeChanged = min != min_ || max != max_;
  const bool positionChanged = position != position_;
  min_ = min;
  max_ = max;
  position_ = position;
  if (rangeChanged || positionChanged) {
    Changed(TChange::Scroll);
  }
  // OnChange runs after all three fields are stored, so a handler reads the new values.
  if (positionChanged && OnChange) {
    OnChange(this);
  }
}

void TScrollBar::SetPageSize(int pageSize) {
  if (pageSize < 0) {
    throw Exception("Scroll bar property out of range");
  }
  if (pageSize != pageSize_) {
    pageSize_ = pageSize;
    Changed(TChange::Scroll);
  }
}

// SmallChange and LargeChange take any value, with no range check.
void TScrollBar::SetSmallChange(int change) {
  if (change != smallChange_) {
    smallChange_ = change;
    Changed(TChange::Scroll);
  }
}

void TScrollBar::SetLargeChange(int change) {
  if (change != largeChange_) {
    largeChange_ = change;
    Changed(TChange::Scroll);
  }
}

void TScrollBar::UserSetPosition(int position) {
  Application->DispatchInput([this, position] {
    if (!EnabledInTree()) return;
    const int before = position_;
    SetPosition(position);
    // Comparing with the position before means a move that clamps back to the same value runs no
    // OnScroll.
    if (position_ != before && OnScroll) OnScroll(this);
  });
}

}  // namespace platform::forms
