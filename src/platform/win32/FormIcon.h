#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/win32/WindowsApi.h"

namespace platform::win32 {

// Gives the window the picture as its icon (in the caption and the task bar); an empty picture
// leaves the icon as it is. The window keeps its own copy.
void SetFormIcon(HWND window, const platform::graphics::TBitmap& icon);

}  // namespace platform::win32
