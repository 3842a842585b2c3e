/*
 * Draws a bevel from the registered classic box types, without a background of its own and without
 * a visible focus. SetShape stores the shape and style and asks for a redraw. draw picks a box
 * type from them and fills the whole widget with it for the box and frame shapes. For the line
 * shapes it draws only a two-pixel strip along one edge.
 */
#include "platform/fltk/BevelWidget.h"

#include "platform/fltk/ClassicBoxes.h"

namespace platform::fltk {

using enum platform::forms::TBevelShape;
using enum platform::forms::TBevelStyle;

BevelWidget::BevelWidget(int x, int y, int w, int h) : Fl_Widget(x, y, w, h) {
  box(FL_NO_BOX);
  clear_visible_focus();
}

void BevelWidget::SetShape(TBevelShape shape, TBevelStyle style) {
  shape_ = shape;
  style_ = style;
  redraw();
}

void BevelWidget::draw() {
  const bool lowered = style_ == bsLowered;
  const auto line = [lowered](bool vertical) {
    if (vertical) return lowered ? ClassicBox::LoweredVerticalLine : ClassicBox::RaisedVerticalLine;
    return lowered ? ClassicBox::LoweredHorizontalLine : ClassicBox::RaisedHorizontalLine;
  };
  switch (shape_) {
  case bsBox:
    draw_box(BoxType(lowered ? ClassicBox::LoweredFrame : ClassicBox::RaisedFrame), color());
    break;
  case bsFrame:
    draw_box(BoxType(lowered ? ClassicBox::EtchedFrame : ClassicBox::BumpFrame), color());
    break;
  case bsLeftLine:
  case bsRightLine:
    // A right line starts two pixels in from the right edge, e.g. x 10 and w 50 give a strip at
    // columns 58 and 59.
    draw_box(BoxType(line(true)), shape_ == bsLeftLine ? x() : x() + w() - 2, y(), 2, h(), color());
    break;
  case bsTopLine:
  case bsBottomLine:
    draw_box(BoxType(line(false)), x(), shape_ == bsTopLine ? y() : y() + h() - 2, w(), 2, color());
    break;
  }
}

}  // namespace platform::fltk
