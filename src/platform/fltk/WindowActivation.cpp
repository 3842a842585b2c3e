#include "platform/fltk/WindowActivation.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/Xatom.h>

namespace platform::fltk {

// A user time of 0 tells a window manager that follows the EWMH not to focus the window on map.
void MapWithoutKeyboard(Fl_Window& window) {
  if (!window.shown()) return;
  const Atom userTime = XInternAtom(fl_display, "_NET_WM_USER_TIME", False);
  const long zero = 0;
  XChangeProperty(fl_display, fl_xid(&window), userTime, XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&zero), 1);
}

Fl_Window* AnotherWindowShown(const Fl_Window& window) {
  if (Fl_Widget* focus = Fl::focus())
    if (Fl_Window* owner = focus->top_window(); owner && owner != &window && owner->visible()) return owner;
  for (Fl_Window* other = Fl::first_window(); other; other = Fl::next_window(other))
    if (other != &window && other->visible()) return other;
  return nullptr;
}

// The request names the user as its source (2), since only the user's own command activates a
// window: a window manager that prevents focus stealing then honours it.
void ActivateWindow(Fl_Window& window) {
  if (!window.shown()) return;
  const Window xid = fl_xid(&window);
  XMapRaised(fl_display, xid);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = xid;
  event.xclient.message_type = XInternAtom(fl_display, "_NET_ACTIVE_WINDOW", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = 2;
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(fl_display, RootWindow(fl_display, fl_screen), False, SubstructureNotifyMask | SubstructureRedirectMask,
             &event);
}

}  // namespace platform::fltk
