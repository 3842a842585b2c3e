/*
 * An Fl_Group drawn as a classic panel. draw takes the outer bevel, border and inner bevel off the
 * rectangle in turn and fills what remains with the face or with the composite of its image
 * children. It then draws the caption in that area and draws the children last.
 */
#include "platform/fltk/PanelWidget.h"

#include "platform/fltk/ClassicBoxes.h"
#include "platform/fltk/FltkColor.h"
#include "platform/fltk/ImageWidget.h"
#include "platform/fltk/TextDrawing.h"

namespace platform::fltk {

using platform::graphics::TColor;

namespace {

void DrawBevel(BevelStyle style, int width, int& x, int& y, int& w, int& h) {
  if (style == BevelStyle::Off) return;
  DrawFrames(style == BevelStyle::Raised ? ClassicBox::RaisedFrame : ClassicBox::LoweredFrame, width, x, y, w, h, 0);
}

}

PanelWidget::PanelWidget(int x, int y, int w, int h) : Fl_Group(x, y, w, h) {
  // end() keeps later widgets from joining the panel by default, and having no resizable child
  // means the children keep their geometry.
  end();
  resizable(nullptr);
  clip_children(1);
  box(BoxType(ClassicBox::Flat));
  color(ToFlColor(face_));
}

void PanelWidget::SetBevels(BevelStyle outer, BevelStyle inner, int bevelWidth, int borderWidth) {
  outer_ = outer;
  inner_ = inner;
  bevelWidth_ = bevelWidth < 0 ? 0 : bevelWidth;
  borderWidth_ = borderWidth < 0 ? 0 : borderWidth;
  redraw();
}

void PanelWidget::SetFace(TColor face) {
  face_ = face;
  color(ToFlColor(face));
  redraw();
}

void PanelWidget::SetCaption(const std::string& caption, Fl_Align align) {
  caption_ = caption;
  captionAlign_ = align;
  redraw();
}

int PanelWidget::handle(int event) {
  // Returning 0 for keys stops Fl_Group from moving focus with arrow keys and lets the window
  // handle them.
  if (event == FL_KEYBOARD) return 0;
  return Fl_Group::handle(event);
}

void PanelWidget::draw() {
  // Damage that comes only from children skips the panel's own painting and just redraws them.
  if (damage() & ~FL_DAMAGE_CHILD) {
    int fx = x(), fy = y(), fw = w(), fh = h();
    DrawBevel(outer_, bevelWidth_, fx, fy, fw, fh);
    DrawFrames(ClassicBox::FillFrame, borderWidth_, fx, fy, fw, fh, color());
    DrawBevel(inner_, bevelWidth_, fx, fy, fw, fh);
    if (HasImageChildren(*this))
      PaintImageLayers(*this, fx, fy, fw, fh, face_);
    else
      draw_box(BoxType(ClassicBox::Flat), fx, fy, fw, fh, color());
    DrawText(caption_, fx, fy, fw, fh, captionAlign_, labelfont(), labelsize(), labelcolor(), active_r());
  }
  draw_children();
}

}  // namespace platform::fltk
