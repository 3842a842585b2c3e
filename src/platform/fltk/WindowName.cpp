#include "platform/fltk/WindowName.h"

#include <FL/filename.H>
#include <FL/x.H>
#include <X11/Xutil.h>

namespace platform::fltk {

namespace {

void SetProperty(Window xid, const char* text, void (*set)(Display*, Window, XTextProperty*)) {
  char* list[] = {const_cast<char*>(text)};
  XTextProperty property{};
  // A positive result counts characters no legacy encoding holds, given as replacements.
  if (Xutf8TextListToTextProperty(fl_display, list, 1, XStdICCTextStyle, &property) < Success) return;
  set(fl_display, xid, &property);
  XFree(property.value);
}

}  // namespace

void SetLegacyWindowName(Fl_Window& window) {
  if (!window.shown() || window.parent()) return;
  const char* name = window.label() ? window.label() : "";
  // FLTK's own icon name: the label's last path component unless one was given.
  const char* iconName = window.iconlabel() ? window.iconlabel() : fl_filename_name(name);
  const Window xid = fl_xid(&window);
  SetProperty(xid, name, XSetWMName);
  SetProperty(xid, iconName, XSetWMIconName);
}

}  // namespace platform::fltk
