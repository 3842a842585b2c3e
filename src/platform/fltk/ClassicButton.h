#pragma once

#include <FL/Fl_Button.H>

#include <functional>
#include <string>

#include "platform/graphics/Color.h"

namespace platform::fltk {

// A push button with the classic look, and the base of the speed, check and radio buttons.
// FLTK's Fl_Button gives the behaviour: a press of the left button released over the button is
// a click, it takes the keyboard focus (from a click or from Tab), shows it with FLTK's dotted
// mark and clicks on Space; Enter clicks a focused button too. A click runs OnClick. The button
// keeps no checked or down state: the model decides what a click does and says what to show.
// Drawn here: Fl_Button neither shifts its caption while pressed nor etches it when disabled.
class ClassicButton : public Fl_Button {
public:
  ClassicButton(int x, int y, int w, int h);

  void SetCaption(const std::string& caption);
  void SetFace(platform::graphics::TColor face);

  std::function<void()> OnClick;

  int handle(int event) override;

protected:
  void draw() override;

  // Pressed in by the mouse, while the pointer is over the button.
  bool Pressed() const { return value() != 0; }
  bool Hovered() const { return hovered_; }
  const std::string& Caption() const { return caption_; }
  Fl_Color Face() const { return color(); }

  // The caption in the rectangle, one pixel lower right when `sunken`; etched when disabled.
  void DrawCaption(int x, int y, int w, int h, Fl_Align align, bool sunken) const;
  // FLTK's focus mark on the rectangle while the button has the keyboard.
  void DrawFocusMark(int x, int y, int w, int h) const;

private:
  std::string caption_;
  bool hovered_ = false;
};

}  // namespace platform::fltk
