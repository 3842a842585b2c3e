#pragma once

#include <FL/Fl_Group.H>

#include <string>

#include "platform/graphics/Color.h"

namespace platform::fltk {

enum class BevelStyle { Off, Raised, Lowered };

// A panel the classic way: outer bevel, a border of the face colour `borderWidth` wide, inner
// bevel (each bevel `bevelWidth` rings of the classic box frames), face, and a centred caption.
// Its children keep their own geometry when it moves or changes size (the model lays them out)
// and are clipped to it; image children are drawn as one composite clipped to the client area
// inside the bevels and the border. Keys its children do not take go on to the window: no
// arrow key moves the focus between them.
// Drawn here: bevels and border of any width, and image children composited into one picture.
class PanelWidget : public Fl_Group {
public:
  PanelWidget(int x, int y, int w, int h);

  void SetBevels(BevelStyle outer, BevelStyle inner, int bevelWidth, int borderWidth);
  void SetFace(platform::graphics::TColor face);
  void SetCaption(const std::string& caption, Fl_Align align);

  int handle(int event) override;

protected:
  void draw() override;

private:
  BevelStyle outer_ = BevelStyle::Raised;
  BevelStyle inner_ = BevelStyle::Off;
  int bevelWidth_ = 1;
  int borderWidth_ = 0;
  platform::graphics::TColor face_ = platform::graphics::clBtnFace;
  std::string caption_;
  Fl_Align captionAlign_ = FL_ALIGN_CENTER;
};

}  // namespace platform::fltk
