/*
 * Gives Fl_Button the classic look and an Enter-key click. The constructor installs the registered
 * button boxes and a callback that forwards clicks to OnClick. handle adjusts hover, left-button
 * presses, releases and Enter, then passes events on to Fl_Button. draw paints the box, caption
 * and focus mark from helpers that the derived buttons reuse.
 */
#include "platform/fltk/ClassicButton.h"

#include <FL/Fl.H>

#include "platform/fltk/ClassicBoxes.h"
#include "platform/fltk/FltkColor.h"
#include "platform/fltk/TextDrawing.h"

namespace platform::fltk {

using platform::graphics::TColor;
using platform::graphics::clBtnFace;

namespace {

void RunOnClick(Fl_Widget* widget, void*) {
  auto& button = static_cast<ClassicButton&>(*widget);
  // An empty OnClick makes a click do nothing.
  if (button.OnClick) button.OnClick();
}

bool IsEnter(int key) { return key == FL_Enter || key == FL_KP_Enter; }

}

ClassicButton::ClassicButton(int x, int y, int w, int h) : Fl_Button(x, y, w, h) {
  box(BoxType(ClassicBox::ButtonUp));
  down_box(BoxType(ClassicBox::ButtonDown));
  color(ToFlColor(clBtnFace));
  // The caption is drawn as text: '&' marks no shortcut.
  clear_flag(SHORTCUT_LABEL);
  callback(RunOnClick);
  when(FL_WHEN_RELEASE);
}

void ClassicButton::SetCaption(const std::string& caption) {
  caption_ = caption;
  redraw();
}

void ClassicButton::SetFace(TColor face) {
  color(ToFlColor(face));
  redraw();
}

int ClassicButton::handle(int event) {
  switch (event) {
  case FL_ENTER:
  case FL_LEAVE:
    hovered_ = event == FL_ENTER;
    redraw();
    return 1;
  case FL_PUSH:
    // Presses of any other mouse button are refused, so they never push the button in.
    if (Fl::event_button() != FL_LEFT_MOUSE) return 0;
    break;
  case FL_RELEASE:
    hovered_ = Fl::event_inside(this) != 0;
    // Released away from the button is no click, even when no drag reported the way there (FLTK
    // may deliver the release before the motion that led to it).
    if (!hovered_) Fl_Button::handle(FL_DRAG);
    break;
  case FL_KEYBOARD:
    if (Fl::focus() == this && IsEnter(Fl::event_key()) &&
        !(Fl::event_state() & (FL_SHIFT | FL_CTRL | FL_ALT | FL_META))) {
      do_callback();
      return 1;
    }
    break;
  default:
    break;
  }
  return Fl_Button::handle(event);
}

void ClassicButton::draw() {
  draw_box(Pressed() ? down_box() : box(), Face());
  // The caption moves one pixel while pressed, and the focus mark sits 3 pixels inside the edge.
  DrawCaption(x(), y(), w(), h(), FL_ALIGN_CENTER, Pressed());
  DrawFocusMark(x() + 3, y() + 3, w() - 6, h() - 6);
}

void ClassicButton::DrawCaption(int x, int y, int w, int h, Fl_Align align, bool sunken) const {
  const int shift = sunken ? 1 : 0;
  DrawText(caption_, x + shift, y + shift, w, h, align, labelfont(), labelsize(), labelcolor(), active_r());
}

void ClassicButton::DrawFocusMark(int x, int y, int w, int h) const {
  if (Fl::focus() == this) draw_focus(FL_NO_BOX, x, y, w, h);
}

}  // namespace platform::fltk
