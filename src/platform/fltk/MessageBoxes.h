#pragma once

#include <string>

class Fl_Window;

namespace platform::fltk {

// Russian texts for FLTK's own dialogs and file chooser, and their font.
void LocalizeFltkDialogs();

// A message box: `text` (line breaks allowed) beside an icon, under `caption`, with the
// buttons "Да" and "Нет" for MB_YESNO, else "ОК"; the icon is a question mark for
// MB_ICONQUESTION, else an exclamation mark for `error` boxes and an "i" otherwise. The box is
// modal and stands centred on owner (on the screen without one). Enter answers with the first
// button; Escape and the close button answer No, or OK. Returns IDYES, IDNO or IDOK.
int RunMessageBox(const std::string& text, const std::string& caption, unsigned flags, bool error = false,
                  Fl_Window* owner = nullptr);

}  // namespace platform::fltk
