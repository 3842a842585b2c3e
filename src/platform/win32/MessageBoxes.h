#pragma once

#include <string>

#include "platform/win32/WindowsApi.h"

namespace platform::win32 {

// The system's message box, modal over owner: text under caption with the buttons and icon that
// flags name (MessageBox.h's flags are the system's), the buttons titled "Да", "Нет" and "ОК"
// whatever the system's language. Returns IDYES, IDNO or IDOK.
int RunMessageBox(HWND owner, const std::string& text, const std::string& caption, unsigned flags);

}  // namespace platform::win32
