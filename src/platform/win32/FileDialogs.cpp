/*
 * Shows the system's open or save dialog for a TOpenDialog. The dialog's UTF-8 strings are
 * widened, and its filter is rewritten into the system's zero-separated list. An OPENFILENAMEW
 * request is filled in, with the main form's window as its owner, and is passed to
 * GetSaveFileNameW or GetOpenFileNameW according to ForSaving. The chosen path comes back as
 * UTF-8.
 */
#include "platform/win32/FileDialogs.h"

#include "platform/forms/Application.h"
#include "platform/forms/OpenDialog.h"
#include "platform/system/WideText.h"
#include "platform/win32/Peer.h"

#include <commdlg.h>

namespace platform::win32 {

using platform::forms::Application;
using platform::forms::TOpenDialog;
using platform::forms::ofFileMustExist;
using platform::system::WideOfUtf8;

// Example: "Text|*.txt" becomes "Text\0*.txt\0\0". The bars become zeros, the first zero pushed
// ends the last part, and the second ends the list.
std::wstring SystemFilter(const std::string& filter) {
  std::wstring parts = WideOfUtf8(filter);
  for (wchar_t& c : parts)
    if (c == L'|') c = L'\0';
  parts.push_back(L'\0');
  parts.push_back(L'\0');
  return parts;
}

namespace {

HWND MainWindow() {
  platform::forms::TForm* main = Application->MainForm();
  // With no main form, or a main form without a peer, the owner is null and the dialog has no
  // owner.
  const Peer* peer = main ? PeerOf(*main) : nullptr;
  return peer ? peer->Handle() : nullptr;
}

DWORD FlagsOf(const TOpenDialog& dialog) {
  // OFN_NOCHANGEDIR leaves the process's current directory as it was before the dialog.
  DWORD flags = OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_ENABLESIZING;
  if (dialog.ForSaving()) flags |= OFN_OVERWRITEPROMPT;
  // The must-exist option counts only for opening; a save dialog ignores it.
  if (!dialog.ForSaving() && dialog.HasOption(ofFileMustExist)) flags |= OFN_FILEMUSTEXIST;
  return flags;
}

}

std::optional<std::string> RunFileDialog(const TOpenDialog& dialog) {
  const std::wstring filter = SystemFilter(dialog.Filter());
  const std::wstring title = WideOfUtf8(dialog.Title());
  const std::wstring folder = WideOfUtf8(dialog.InitialDir());
  const std::wstring extension = WideOfUtf8(dialog.DefaultExt());
  std::wstring file = WideOfUtf8(dialog.FileName());
  // The same buffer holds the starting name and receives the chosen path, so it is padded with
  // zeros to 32768 characters.
  file.resize(32768, L'\0');
  OPENFILENAMEW request{};
  request.lStructSize = sizeof(request);
  request.hwndOwner = MainWindow();
  // The test uses the model string because SystemFilter's result is never empty: it always has the
  // two zeros added.
  request.lpstrFilter = dialog.Filter().empty() ? nullptr : filter.c_str();
  request.lpstrFile = file.data();
  request.nMaxFile = DWORD(file.size());
  request.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
  request.lpstrTitle = title.empty() ? nullptr : title.c_str();
  request.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
  request.Flags = FlagsOf(dialog);
  const BOOL chosen = dialog.ForSaving() ? ::GetSaveFileNameW(&request) : ::GetOpenFileNameW(&request);
  if (!chosen) return std::nullopt;
  // c_str stops at the first zero, so the padding is left out of the result.
  return platform::system::Utf8OfWide(file.c_str());
}

}  // namespace platform::win32
