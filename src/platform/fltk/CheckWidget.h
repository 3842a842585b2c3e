#pragma once

#include "platform/fltk/ClassicButton.h"

namespace platform::fltk {

// A radio button or a check box the classic way: a 13-pixel sunken circle or square with its
// dot or tick, and the caption beside it, on the right or (CaptionLeft) on the left, centred
// vertically. The focus mark surrounds the caption.
// Drawn here: FLTK's check and round buttons size the mark by the label and cannot put it right.
class CheckWidget : public ClassicButton {
public:
  enum class Kind { Radio, CheckBox };
  CheckWidget(Kind kind, int x, int y, int w, int h) : ClassicButton(x, y, w, h), kind_(kind) {}

  void SetChecked(bool checked);
  void SetCaptionLeft(bool left);

protected:
  void draw() override;

private:
  void DrawMark(int left, int top) const;

  Kind kind_;
  bool checked_ = false;
  bool captionLeft_ = false;
};

}  // namespace platform::fltk
