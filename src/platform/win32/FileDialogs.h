#pragma once

#include <optional>
#include <string>

namespace platform::forms {
class TOpenDialog;
}  // namespace platform::forms

namespace platform::win32 {

// The system's open or save dialog (GetOpenFileNameW, GetSaveFileNameW) for the dialog's title,
// filter, folder, file name, default extension and options, modal over the main form. Gives the
// chosen path, or nothing when cancelled. The save dialog asks before replacing a file.
std::optional<std::string> RunFileDialog(const platform::forms::TOpenDialog& dialog);

// The dialog's filter ("description|pattern|...") as the system wants it: each part ended by a
// zero character, and one more at the end.
std::wstring SystemFilter(const std::string& filter);

}  // namespace platform::win32
