#include "platform/fltk/CheckWidget.h"

#include <FL/fl_draw.H>

#include <algorithm>

#include "platform/fltk/ClassicBoxes.h"
#include "platform/fltk/FltkColor.h"
#include "platform/fltk/TextDrawing.h"

namespace platform::fltk {

using platform::graphics::TColor;
using platform::graphics::clBtnFace;
using platform::graphics::clBtnShadow;
using platform::graphics::clWindow;
using platform::graphics::clWindowText;

namespace {
constexpr int MarkSize = 13;
constexpr int CaptionGap = 4;
}

void CheckWidget::SetChecked(bool checked) {
  checked_ = checked;
  redraw();
}

void CheckWidget::SetCaptionLeft(bool left) {
  captionLeft_ = left;
  redraw();
}

void CheckWidget::draw() {
  draw_box(BoxType(ClassicBox::Flat), Face());
  DrawMark(captionLeft_ ? x() + w() - MarkSize : x(), y() + (h() - MarkSize) / 2);
  const int textLeft = captionLeft_ ? x() : x() + MarkSize + CaptionGap;
  const int textWidth = w() - MarkSize - CaptionGap;
  DrawCaption(textLeft, y(), textWidth, h(), FL_ALIGN_LEFT, false);
  // One pixel around the caption's line of text, within the widget (the mark's rectangle is
  // one pixel narrower and lower than the area given).
  fl_font(labelfont(), labelsize());
  const int markWidth = std::min(TextWidth(Caption(), labelfont(), labelsize()), textWidth) + 3;
  const int markHeight = std::min(fl_height() + 3, h());
  DrawFocusMark(std::max(textLeft - 1, x()), y() + (h() - markHeight) / 2, markWidth, markHeight);
}

// The well turns to the face colour while pressed in or disabled; the mark to shadow when disabled.
void CheckWidget::DrawMark(int left, int top) const {
  const TColor well = Pressed() || !active_r() ? clBtnFace : clWindow;
  draw_box(BoxType(kind_ == Kind::Radio ? ClassicBox::RoundWell : ClassicBox::Field), left, top, MarkSize, MarkSize,
           ToFlColor(well));
  if (!checked_) return;
  fl_color(active_r() ? ToFlColor(clWindowText) : ToFlColor(clBtnShadow));
  if (kind_ == Kind::Radio) {
    fl_pie(left + 4, top + 4, 5, 5, 0, 360);
    return;
  }
  for (int i = 0; i < 3; ++i) {
    fl_line(left + 3, top + 5 + i, left + 5, top + 7 + i);
    fl_line(left + 5, top + 7 + i, left + 9, top + 3 + i);
  }
}

}  // namespace platform::fltk
