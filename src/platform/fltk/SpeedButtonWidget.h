#pragma once

#include "platform/fltk/ClassicBoxes.h"
#include "platform/fltk/ClassicButton.h"
#include "platform/graphics/Bitmap.h"

namespace platform::fltk {

// A speed button the classic way. Flat: only the face until the pointer is over it (raised
// edge) or it is down or pressed in (sunken edge). Not flat: a push button's edges. A button
// that stays down shows a dithered face. The glyph (its bottom-left colour transparent) and the
// caption are centred, one pixel lower right while sunken.
// Drawn here: Fl_Button has no hover edge, no shift while sunken and no embossed disabled glyph.
class SpeedButtonWidget : public ClassicButton {
public:
  SpeedButtonWidget(int x, int y, int w, int h) : ClassicButton(x, y, w, h) {}

  void SetFlat(bool flat);
  void SetDown(bool down);
  void SetGlyph(const platform::graphics::TBitmap* glyph);

protected:
  void draw() override;

private:
  ClassicBox Box() const;
  void DrawGlyph(int cx, int cy) const;

  bool flat_ = false;
  bool down_ = false;
  const platform::graphics::TBitmap* glyph_ = nullptr;
};

}  // namespace platform::fltk
