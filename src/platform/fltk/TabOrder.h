#pragma once

#include <FL/Fl_Group.H>

#include <vector>

namespace platform::fltk {

// The widgets of a window that Tab moves the keyboard through: those that are shown, enabled and
// ready to take the focus (FLTK's visible_focus), inside panels at any depth, in reading order:
// rows from top to bottom, each from left to right. A widget whose vertical middle lies within
// the first widget of the row above (the topmost one left) belongs to that row, so that a tool
// bar of unequal controls is one row.
std::vector<Fl_Widget*> TabOrder(Fl_Group& window);

// Gives the keyboard to the next widget in TabOrder after the one that has it (the previous one
// when `backward`), going round, skipping those that refuse it; with none of the window's
// widgets focused, to the first (last) that takes it. Returns whether one took it.
bool MoveFocus(Fl_Group& window, bool backward);

}  // namespace platform::fltk
