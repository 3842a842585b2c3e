/*
 * Implements the classic box types as a table of styles, one per ClassicBox in enum order, read by
 * one templated draw function per entry. BoxType registers all of them with FLTK on its first
 * call, at FL_FREE_BOXTYPE plus the enum value. DrawBox turns a style into pixels: round and line
 * shapes draw directly, while ring shapes draw nested one-pixel rings inward and then fill or
 * dither what is left. Colours come from the classic palette, except Own, which is the colour FLTK
 * passes to the box. DrawFrames repeats a registered box inward, using the insets each style
 * declared from its ring count.
 */
#include "platform/fltk/ClassicBoxes.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <iterator>
#include <utility>

#include "platform/fltk/FltkColor.h"

namespace platform::fltk {

namespace {

using platform::graphics::cl3DDkShadow;
using platform::graphics::clBlack;
using platform::graphics::clBtnFace;
using platform::graphics::clBtnHighlight;
using platform::graphics::clBtnShadow;

// Own: the colour the box is drawn with.
enum class Tone { Face, Highlight, Shadow, DarkShadow, Black, Own };
// Rings draws nested edges and a fill, Round the radio well, and the line shapes only a two-pixel
// line along one edge of the box.
enum class Shape { Rings, Round, LeftLine, RightLine, TopLine, BottomLine };
// Hollow leaves the inside untouched, Solid fills it with the Own colour, and Dithered fills it
// and then lays highlight pixels over the fill.
enum class Fill { Hollow, Solid, Dithered };

struct Ring {
  Tone topLeft;
  Tone bottomRight;
};

// Lines use the first ring: its first tone on the left (top) pixel, its second beside it.
struct BoxStyle {
  Shape shape;
  Fill fill;
  // How many entries of ring are drawn, 0 to 2; it is also the inset FLTK is given for each side.
  int rings;
  Ring ring[2];
};

using enum Tone;
constexpr Ring RaisedRing{Highlight, Shadow};
constexpr Ring LoweredRing{Shadow, Highlight};
// Draws in the box's own colour, as FillFrame does; beyond a style's ring count it is only a
// placeholder.
constexpr Ring NoRing{Own, Own};

// In the order of ClassicBox.
constexpr BoxStyle Styles[] = {
    {Shape::Rings, Fill::Solid, 0, {NoRing, NoRing}},                                // Flat
    {Shape::Rings, Fill::Solid, 2, {{Highlight, DarkShadow}, {Face, Shadow}}},       // ButtonUp
    {Shape::Rings, Fill::Solid, 2, {{DarkShadow, Highlight}, {Shadow, Face}}},       // ButtonDown
    {Shape::Rings, Fill::Dithered, 2, {{DarkShadow, Highlight}, {Shadow, Face}}},    // ButtonDownDithered
    {Shape::Rings, Fill::Solid, 1, {RaisedRing, NoRing}},                            // Raised
    {Shape::Rings, Fill::Solid, 1, {LoweredRing, NoRing}},                           // Lowered
    {Shape::Rings, Fill::Dithered, 1, {LoweredRing, NoRing}},                        // LoweredDithered
    {Shape::Rings, Fill::Hollow, 1, {RaisedRing, NoRing}},                             // RaisedFrame
    {Shape::Rings, Fill::Hollow, 1, {LoweredRing, NoRing}},                            // LoweredFrame
    {Shape::Rings, Fill::Hollow, 2, {LoweredRing, RaisedRing}},                        // EtchedFrame
    {Shape::Rings, Fill::Hollow, 2, {RaisedRing, LoweredRing}},                        // BumpFrame
    {Shape::Rings, Fill::Hollow, 1, {NoRing, NoRing}},                                 // FillFrame
    {Shape::Rings, Fill::Solid, 2, {LoweredRing, {DarkShadow, Face}}},               // Field
    {Shape::Rings, Fill::Solid, 1, {{Black, Black}, NoRing}},                        // SingleBorder
    {Shape::Round, Fill::Solid, 0, {NoRing, NoRing}},                                // RoundWell
    {Shape::LeftLine, Fill::Hollow, 0, {LoweredRing, NoRing}},                         // LoweredLeftLine
    {Shape::LeftLine, Fill::Hollow, 0, {RaisedRing, NoRing}},                          // RaisedLeftLine
    {Shape::RightLine, Fill::Hollow, 0, {LoweredRing, NoRing}},                        // LoweredRightLine
    {Shape::RightLine, Fill::Hollow, 0, {RaisedRing, NoRing}},                         // RaisedRightLine
    {Shape::TopLine, Fill::Hollow, 0, {LoweredRing, NoRing}},                          // LoweredTopLine
    {Shape::TopLine, Fill::Hollow, 0, {RaisedRing, NoRing}},                           // RaisedTopLine
    {Shape::BottomLine, Fill::Hollow, 0, {LoweredRing, NoRing}},                       // LoweredBottomLine
    {Shape::BottomLine, Fill::Hollow, 0, {RaisedRing, NoRing}},                        // RaisedBottomLine
};
constexpr std::size_t StyleCount = std::size(Styles);
// Keeps the table and the enum the same length, so that every ClassicBox value has a registered
// style.
static_assert(StyleCount == std::size_t(ClassicBox::RaisedBottomLine) + 1, "one style per ClassicBox");

// Own and any unlisted tone fall out of the switch and return the caller's colour.
Fl_Color ColorOf(Tone tone, Fl_Color own) {
  switch (tone) {
  case Face:
    return ToFlColor(clBtnFace);
  case Highlight:
    return ToFlColor(clBtnHighlight);
  case Shadow:
    return ToFlColor(clBtnShadow);
  case DarkShadow:
    return ToFlColor(cl3DDkShadow);
  case Black:
    return ToFlColor(clBlack);
  case Own:
    break;
  }
  return own;
}

void DrawRing(const Ring& ring, int x, int y, int w, int h, Fl_Color own) {
  // Right and bottom are the last column and row inside the box, e.g. x 10 and w 5 give right 14.
  const int right = x + w - 1;
  const int bottom = y + h - 1;
  fl_color(ColorOf(ring.topLeft, own));
  fl_yxline(x, y, bottom);
  fl_xyline(x, y, right);
  // Drawn second, the bottom-right tone overwrites the top-right and bottom-left corner pixels
  // that the first pass set.
  fl_color(ColorOf(ring.bottomRight, own));
  fl_yxline(right, y, bottom);
  fl_xyline(x, bottom, right);
}

// Highlight on every pixel whose column and row add up to an odd number, so that neighbouring
// boxes continue one pattern.
void DrawDither(int x, int y, int w, int h) {
  // Highlight ignores the own colour, so the 0 passed here is never used.
  fl_color(ColorOf(Highlight, 0));
  // The start column keeps column plus row odd, e.g. with x 0, row 0 starts at column 1 and row 1
  // at column 0, and the step of 2 keeps the parity.
  for (int row = y; row < y + h; ++row)
    for (int column = x + ((row + x + 1) & 1); column < x + w; column += 2) fl_point(column, row);
}

void DrawRound(int x, int y, int w, int h, Fl_Color own) {
  fl_color(own);
  // The fill is inset one pixel so that the outer arcs at full size lie on its edge.
  fl_pie(x + 1, y + 1, w - 2, h - 2, 0, 360);
  fl_color(ColorOf(Shadow, own));
  // FLTK angles run counter-clockwise from three o'clock, so 45 to 225 is the upper-left half and
  // 225 to 405 the lower-right half, with the dark inner arc at the upper left.
  fl_arc(x, y, w, h, 45, 225);
  fl_color(ColorOf(Highlight, own));
  fl_arc(x, y, w, h, 225, 405);
  fl_color(ColorOf(DarkShadow, own));
  fl_arc(x + 1, y + 1, w - 2, h - 2, 45, 225);
}

// A two-pixel line down the column or along the row given, the first tone left of (above) the
// second.
void DrawVerticalLine(const Ring& line, int column, int y, int h, Fl_Color own) {
  fl_color(ColorOf(line.topLeft, own));
  fl_yxline(column, y, y + h - 1);
  fl_color(ColorOf(line.bottomRight, own));
  fl_yxline(column + 1, y, y + h - 1);
}

void DrawHorizontalLine(const Ring& line, int x, int row, int w, Fl_Color own) {
  fl_color(ColorOf(line.topLeft, own));
  fl_xyline(x, row, x + w - 1);
  fl_color(ColorOf(line.bottomRight, own));
  fl_xyline(x, row + 1, x + w - 1);
}

void DrawBox(const BoxStyle& style, int x, int y, int w, int h, Fl_Color own) {
  // An empty or negative size draws nothing, whatever the shape.
  if (w <= 0 || h <= 0) return;
  // Line shapes take both tones from the first ring.
  const Ring& line = style.ring[0];
  switch (style.shape) {
  case Shape::Round:
    DrawRound(x, y, w, h, own);
    return;
  case Shape::LeftLine:
    DrawVerticalLine(line, x, y, h, own);
    return;
  case Shape::RightLine:
    // The right and bottom lines start two pixels in, so both of their pixels fall inside the box,
    // e.g. x 0 and w 10 draw columns 8 and 9.
    DrawVerticalLine(line, x + w - 2, y, h, own);
    return;
  case Shape::TopLine:
    DrawHorizontalLine(line, x, y, w, own);
    return;
  case Shape::BottomLine:
    DrawHorizontalLine(line, x, y + h - 2, w, own);
    return;
  case Shape::Rings:
    break;
  }
  // Each ring shrinks the rectangle by one pixel on every side, and the loop stops once nothing is
  // left. E.g. a 3-pixel-wide box with two rings ends at width -1, which also skips the fill.
  for (int i = 0; i < style.rings && w > 0 && h > 0; ++i) {
    DrawRing(style.ring[i], x, y, w, h, own);
    x += 1;
    y += 1;
    w -= 2;
    h -= 2;
  }
  if (style.fill == Fill::Hollow || w <= 0 || h <= 0) return;
  fl_color(own);
  fl_rectf(x, y, w, h);
  // The dither goes over the fill, so it covers only the area inside the rings.
  if (style.fill == Fill::Dithered) DrawDither(x, y, w, h);
}

// There is one function per table entry because FLTK's box-drawing callback receives no data
// saying which style to draw.
template <std::size_t I>
void DrawStyle(int x, int y, int w, int h, Fl_Color color) {
  DrawBox(Styles[I], x, y, w, h, color);
}

template <std::size_t... I>
void RegisterAll(std::index_sequence<I...>) {
  (Fl::set_boxtype(Fl_Boxtype(FL_FREE_BOXTYPE + I), DrawStyle<I>, uchar(Styles[I].rings), uchar(Styles[I].rings),
                   uchar(2 * Styles[I].rings), uchar(2 * Styles[I].rings)),
   ...);
}

}

Fl_Boxtype BoxType(ClassicBox box) {
  // The function-local static runs the registration exactly once, on the first call, before any
  // type is returned.
  static const bool registered = [] {
    RegisterAll(std::make_index_sequence<StyleCount>());
    return true;
  }();
  (void)registered;
  // The enum value is the offset from FL_FREE_BOXTYPE, the same index RegisterAll used.
  return Fl_Boxtype(FL_FREE_BOXTYPE + int(box));
}

void DrawFrames(ClassicBox frame, int times, int& x, int& y, int& w, int& h, Fl_Color color) {
  const Fl_Boxtype type = BoxType(frame);
  // x, y, w and h end at the area inside the last frame drawn, e.g. two LoweredFrames on 0,0,20,20
  // leave 2,2,16,16.
  for (int i = 0; i < times && w > 0 && h > 0; ++i) {
    fl_draw_box(type, x, y, w, h, color);
    x += Fl::box_dx(type);
    y += Fl::box_dy(type);
    w -= Fl::box_dw(type);
    h -= Fl::box_dh(type);
  }
}

}  // namespace platform::fltk
