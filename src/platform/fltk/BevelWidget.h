#pragma once

#include <FL/Fl_Widget.H>

#include "platform/forms/Bevel.h"

namespace platform::fltk {

using platform::forms::TBevelShape;
using platform::forms::TBevelStyle;

// A bevel: an etched line along one edge, a sunken or raised box, or an etched frame, each a
// classic box type drawn over the parent's surface.
class BevelWidget : public Fl_Widget {
public:
  BevelWidget(int x, int y, int w, int h);

  void SetShape(TBevelShape shape, TBevelStyle style);

protected:
  void draw() override;

private:
  TBevelShape shape_ = platform::forms::bsBox;
  TBevelStyle style_ = platform::forms::bsLowered;
};

}  // namespace platform::fltk
