/*
 * Wraps Fl_Native_File_Chooser for opening and saving, converting the filter with ToFltkFilter.
 * The open dialog loops, building a fresh chooser on each pass, until it gets a name it accepts or
 * the user cancels.
 */
#include "platform/fltk/OpenFileChooser.h"

#include <FL/Fl_Native_File_Chooser.H>
#include <FL/fl_ask.H>

#include <filesystem>

#include "platform/fltk/FileFilter.h"
#include "platform/system/Translation.h"

namespace platform::fltk {

using platform::system::Tr;

std::optional<std::string> RunOpenFileChooser(const std::string& title, const std::string& filter,
                                              const std::string& initialFolder, bool mustExist) {
  const std::string fltkFilter = ToFltkFilter(filter);
  std::string folder = initialFolder;
  for (;;) {
    Fl_Native_File_Chooser chooser(Fl_Native_File_Chooser::BROWSE_FILE);
    chooser.title(title.empty() ? Tr("Открыть") : title.c_str());
    if (!fltkFilter.empty()) chooser.filter(fltkFilter.c_str());
    if (!folder.empty()) chooser.directory(folder.c_str());
    // show() returns 0 only when a name was picked, and an empty name counts as a cancel too.
    if (chooser.show() != 0 || !chooser.filename() || !*chooser.filename()) return std::nullopt;
    std::string chosen = chooser.filename();
    std::error_code error;
    // The error_code overload makes a missing or unreadable path test false instead of throwing.
    if (!mustExist || std::filesystem::is_regular_file(chosen, error)) return chosen;
    fl_message_title(Tr("Открыть"));
    fl_alert("%s", (chosen + "\n" + Tr("Файл не найден.\nПроверьте правильность имени файла.")).c_str());
    // The next pass opens in the folder of the rejected name.
    folder = std::filesystem::path(chosen).parent_path().string();
  }
}

std::optional<std::string> RunSaveFileChooser(const std::string& title, const std::string& filter,
                                              const std::string& initialPath) {
  const std::string fltkFilter = ToFltkFilter(filter);
  Fl_Native_File_Chooser chooser(Fl_Native_File_Chooser::BROWSE_SAVE_FILE);
  chooser.title(title.empty() ? Tr("Сохранить") : title.c_str());
  chooser.options(Fl_Native_File_Chooser::SAVEAS_CONFIRM | Fl_Native_File_Chooser::NEW_FOLDER);
  if (!fltkFilter.empty()) chooser.filter(fltkFilter.c_str());
  const std::filesystem::path initial(initialPath);
  std::error_code error;
  // An empty path is no directory and fails the second test too, which leaves the chooser at its
  // own starting place.
  if (std::filesystem::is_directory(initial, error)) {
    chooser.directory(initialPath.c_str());
  } else if (!initialPath.empty()) {
    chooser.directory(initial.parent_path().string().c_str());
    // Example: "docs/out.txt" opens in "docs" with "out.txt" proposed.
    chooser.preset_file(initial.filename().string().c_str());
  }
  if (chooser.show() != 0 || !chooser.filename() || !*chooser.filename()) return std::nullopt;
  return std::string(chooser.filename());
}

}  // namespace platform::fltk
