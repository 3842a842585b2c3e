/*
 * A label-like widget that draws its text fitted into the area inside its box. Its setters choose
 * the text, alignment, border style and face colour.
 */
#include "platform/fltk/StaticTextWidget.h"

#include <FL/Fl.H>

#include "platform/fltk/ClassicBoxes.h"
#include "platform/fltk/FltkColor.h"
#include "platform/fltk/TextDrawing.h"

namespace platform::fltk {

using platform::graphics::TColor;
using platform::graphics::clBtnFace;

StaticTextWidget::StaticTextWidget(int x, int y, int w, int h) : Fl_Widget(x, y, w, h) {
  box(BoxType(ClassicBox::Flat));
  color(ToFlColor(clBtnFace));
  // The widget takes no keyboard focus and draws no focus box.
  clear_visible_focus();
}

void StaticTextWidget::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  redraw();
}

void StaticTextWidget::SetFace(TColor face) {
  color(ToFlColor(face));
  redraw();
}

void StaticTextWidget::SetBorder(Border border) {
  box(BoxType(border == Border::Sunken   ? ClassicBox::Lowered
              : border == Border::Single ? ClassicBox::SingleBorder
                                         : ClassicBox::Flat));
  redraw();
}

void StaticTextWidget::SetAlignment(Fl_Align horizontal) {
  horizontal_ = horizontal;
  redraw();
}

int StaticTextWidget::handle(int event) {
  // Accepting enter and leave only when a tooltip is set lets FLTK's tooltip handling see the
  // pointer over the widget.
  if ((event == FL_ENTER || event == FL_LEAVE) && tooltip()) return 1;
  return Fl_Widget::handle(event);
}

void StaticTextWidget::draw() {
  draw_box();
  // The box's frame insets are taken off so the text stays inside the border.
  const int fx = x() + Fl::box_dx(box());
  const int fy = y() + Fl::box_dy(box());
  const int fw = w() - Fl::box_dw(box());
  const int fh = h() - Fl::box_dh(box());
  DrawFittedText(text_, fx, fy, fw, fh, horizontal_, labelfont(), labelsize(), labelcolor(), active_r());
}

}  // namespace platform::fltk
