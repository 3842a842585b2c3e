#pragma once

#include <string>

#include "platform/win32/WindowsApi.h"

namespace platform::win32 {

// A control's hint, shown by its form's tooltip window when the pointer rests on the control:
// over the control's own window, or over `area` of its parent's window for a control without
// one (`tool` then names it). An empty text removes the hint.
void SetHint(HWND host, HWND window, const void* tool, const RECT& area, const std::string& text);
void RemoveHint(HWND host, HWND window, const void* tool);

}  // namespace platform::win32
