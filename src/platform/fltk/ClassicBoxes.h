#pragma once

#include <FL/Enumerations.H>

namespace platform::fltk {

// The classic 3D edges as FLTK box types, registered with Fl::set_boxtype on first use.
//
// An edge is made of one-pixel rings, outside in: each ring puts its first colour on the left
// column and the top row, its second on the right column and the bottom row (which own the
// top-right and bottom-left corners). A box fills what its rings leave with the colour it is
// drawn with; a frame leaves it as it is; a dithered box lays a checkerboard of highlight pixels
// over its fill, the face of a toggle button that stays down. Edge colours are the classic
// palette's whatever the state of the widget, and so is the fill: a disabled control keeps its
// look, and only its text shows that it is disabled.
enum class ClassicBox {
  Flat,              // the fill alone
  ButtonUp,          // push button: light and dark raised rings
  ButtonDown,        // push button pressed in
  ButtonDownDithered,
  Raised,            // one raised ring: panels, a flat speed button under the pointer
  Lowered,           // one sunken ring: panels, read-outs, a flat speed button pressed in
  LoweredDithered,
  RaisedFrame,       // frames of one ring, for bevels and for the inner bevel of panels
  LoweredFrame,
  EtchedFrame,       // a sunken ring inside a raised one...
  BumpFrame,         // ...and the other way round
  FillFrame,         // one ring in the colour drawn with: the border between a panel's bevels
  Field,             // the two-ring sunken well of an edit field or a check box
  SingleBorder,      // a black line
  RoundWell,         // the sunken circle of a radio button
  LoweredLeftLine,   // a two-pixel etched line down the left edge of the box...
  RaisedLeftLine,
  LoweredRightLine,  // ...its right edge...
  RaisedRightLine,
  LoweredTopLine,    // ...along its top...
  RaisedTopLine,
  LoweredBottomLine, // ...or its bottom
  RaisedBottomLine,
};

Fl_Boxtype BoxType(ClassicBox box);

// Draws the frame `times` times, each inside the last, and shrinks the rectangle to what lies
// inside them.
void DrawFrames(ClassicBox frame, int times, int& x, int& y, int& w, int& h, Fl_Color color);

}  // namespace platform::fltk
