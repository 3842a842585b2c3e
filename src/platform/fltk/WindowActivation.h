#pragma once

class Fl_Window;

namespace platform::fltk {

// Asks the window manager not to give the keyboard to a window that is being mapped: the window
// appears, and the keyboard stays where it is. Call right after showing it, before the next
// event wait sends the requests.
void MapWithoutKeyboard(Fl_Window& window);

// Another window of the program than window is on the screen, or nullptr; the one with the
// keyboard first.
Fl_Window* AnotherWindowShown(const Fl_Window& window);


// Raises the window and asks the window manager to give it the keyboard, as a click on it would.
void ActivateWindow(Fl_Window& window);

}  // namespace platform::fltk
