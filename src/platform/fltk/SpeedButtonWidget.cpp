/*
 * Draws a speed button on top of ClassicButton. Box chooses the frame from the flat, down, pressed
 * and hovered states. draw lays the glyph and caption on it, shifted one pixel while sunken, and
 * DrawGlyph paints the glyph pixel by pixel, skipping its transparent colour.
 */
#include "platform/fltk/SpeedButtonWidget.h"

#include <FL/fl_draw.H>

#include "platform/fltk/ClassicBoxes.h"
#include "platform/fltk/FltkColor.h"
#include "platform/graphics/Compose.h"

namespace platform::fltk {

using platform::graphics::TBitmap;
using platform::graphics::TColor;
using platform::graphics::TransparentColorOf;
using platform::graphics::clBtnHighlight;
using platform::graphics::clBtnShadow;

void SpeedButtonWidget::SetFlat(bool flat) {
  flat_ = flat;
  redraw();
}

void SpeedButtonWidget::SetDown(bool down) {
  down_ = down;
  redraw();
}

void SpeedButtonWidget::SetGlyph(const TBitmap* glyph) {
  glyph_ = glyph;
  redraw();
}

// A down button shows its dithered face unless it is pressed in, or flat under the pointer.
ClassicBox SpeedButtonWidget::Box() const {
  // A button that is not flat shows the plain down face while pressed, and the dithered one while
  // down but not pressed.
  if (!flat_) {
    if (Pressed()) return ClassicBox::ButtonDown;
    return down_ ? ClassicBox::ButtonDownDithered : ClassicBox::ButtonUp;
  }
  if (Pressed() || (down_ && Hovered())) return ClassicBox::Lowered;
  if (down_) return ClassicBox::LoweredDithered;
  // A disabled flat button never shows the raised hover edge.
  return Hovered() && active_r() ? ClassicBox::Raised : ClassicBox::Flat;
}

void SpeedButtonWidget::draw() {
  draw_box(BoxType(Box()), Face());
  const bool sunken = down_ || Pressed();
  const int shift = sunken ? 1 : 0;
  // A missing or empty glyph is skipped; the caption and focus mark still draw.
  if (glyph_ && glyph_->Width() > 0 && glyph_->Height() > 0) DrawGlyph(x() + w() / 2 + shift, y() + h() / 2 + shift);
  DrawCaption(x(), y(), w(), h(), FL_ALIGN_CENTER, sunken);
  DrawFocusMark(x() + 2, y() + 2, w() - 4, h() - 4);
}

// Disabled, the glyph is embossed: its shape in highlight one pixel lower right, under it in shadow.
void SpeedButtonWidget::DrawGlyph(int cx, int cy) const {
  const TBitmap& glyph = *glyph_;
  const TColor key = TransparentColorOf(glyph);
  // Centring: a 16 pixel glyph on a 40 pixel wide button at x 0 has cx 20 and starts at column 12.
  const int left = cx - glyph.Width() / 2;
  const int top = cy - glyph.Height() / 2;
  const bool enabled = active_r() != 0;
  for (int row = 0; row < glyph.Height(); ++row)
    for (int column = 0; column < glyph.Width(); ++column) {
      const TColor color = glyph.Pixel(column, row);
      if (color == key) continue;
      if (enabled) {
        fl_color(ToFlColor(color));
        fl_point(left + column, top + row);
      } else {
        fl_color(ToFlColor(clBtnHighlight));
        fl_point(left + column + 1, top + row + 1);
      }
    }
  // The shadow pass paints over the highlight, so the highlight shows only along the lower and
  // right edges of the shape.
  if (enabled) return;
  fl_color(ToFlColor(clBtnShadow));
  for (int row = 0; row < glyph.Height(); ++row)
    for (int column = 0; column < glyph.Width(); ++column)
      if (glyph.Pixel(column, row) != key) fl_point(left + column, top + row);
}

}  // namespace platform::fltk
