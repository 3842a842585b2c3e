#pragma once

#include <optional>
#include <string>

namespace platform::fltk {

// The modal open dialog: GTK's chooser where FLTK finds GTK, FLTK's own chooser otherwise.
// `filter` is written the old platform's way ("Description|*.ext"). With `mustExist`, a
// name that is not an existing file is refused and the dialog comes back. Returns the chosen
// path, or nothing when the user cancels.
std::optional<std::string> RunOpenFileChooser(const std::string& title, const std::string& filter,
                                              const std::string& initialFolder, bool mustExist);

// The modal save dialog, the same chooser asking for a name to write, starting at initialPath
// (a folder, or a file whose name is proposed); choosing an existing file asks before it is
// replaced. Returns the chosen path, or nothing when the user cancels.
std::optional<std::string> RunSaveFileChooser(const std::string& title, const std::string& filter,
                                              const std::string& initialPath);

}  // namespace platform::fltk
