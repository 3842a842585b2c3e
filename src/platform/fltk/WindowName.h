#pragma once

#include <FL/Fl_Window.H>

namespace platform::fltk {

// Writes a shown window's legacy name properties (WM_NAME, WM_ICON_NAME) from its UTF-8 label
// the way the ICCCM reads them: STRING when Latin-1 holds the text, else COMPOUND_TEXT. FLTK
// writes the UTF-8 bytes typed as STRING, that is Latin-1, which older tools show garbled; the
// UTF-8 _NET_WM_NAME it writes as well stays as it is.
void SetLegacyWindowName(Fl_Window& window);

}  // namespace platform::fltk
