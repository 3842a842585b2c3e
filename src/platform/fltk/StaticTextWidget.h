#pragma once

#include <FL/Fl_Widget.H>

#include <string>

#include "platform/graphics/Color.h"

namespace platform::fltk {

// A static text or label: a classic box (flat, a black line or a sunken edge) filled with its
// colour, and its text at the top, aligned left, right or centred, in the widget's label font,
// size and colour. It takes no keyboard focus.
// Text drawn here: an FLTK label cuts a read-out too wide for its field; this draws it smaller.
class StaticTextWidget : public Fl_Widget {
public:
  StaticTextWidget(int x, int y, int w, int h);

  void SetText(const std::string& text);
  void SetFace(platform::graphics::TColor face);
  enum class Border { Off, Single, Sunken };
  void SetBorder(Border border);
  void SetAlignment(Fl_Align horizontal);

  // Takes the pointer only to show its tooltip; presses go on to the form.
  int handle(int event) override;

protected:
  void draw() override;

private:
  std::string text_;
  Fl_Align horizontal_ = FL_ALIGN_LEFT;
};

}  // namespace platform::fltk
