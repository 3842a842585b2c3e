#pragma once

#include <vector>

#include "platform/win32/WindowsApi.h"

namespace platform::win32 {

// The windows inside a form's window that Tab moves the keyboard through: those that are shown,
// enabled and marked WS_TABSTOP, inside panels at any depth, in reading order: rows from top to
// bottom, each from left to right. A window whose vertical middle lies within the first window
// of the row above (the topmost one left) belongs to that row, so that a tool bar of unequal
// controls is one row.
std::vector<HWND> TabOrder(HWND form);

// Gives the keyboard to the next window in TabOrder after the one that has it (the previous one
// when `backward`), going round; with none of the form's windows focused, to the first (last).
// Returns whether one took it.
bool MoveFocus(HWND form, bool backward);

// Gives the window the keyboard as the program's own step: a radio button that the system
// would click on getting the keyboard is not clicked by it (GivingFocus).
void GiveFocus(HWND window);
// Whether GiveFocus is running.
bool GivingFocus();

}  // namespace platform::win32
