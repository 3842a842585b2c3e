#pragma once

#include <string>

#include "platform/forms/Font.h"
#include "platform/forms/Types.h"
#include "platform/win32/WindowsApi.h"

namespace platform::win32 {

// DrawTextW's horizontal flag for an alignment.
UINT TextFormatOf(platform::forms::TAlignment alignment);

// Text inside a rectangle, clipped to it, with DrawTextW's flags ('&' has no special meaning).
// A disabled text is drawn etched, the classic way.
void DrawTextIn(HDC dc, const std::string& text, RECT area, UINT format, const platform::forms::TFont& font,
                bool enabled = true);

// Width in pixels of a single line of text in the font.
int TextWidth(const std::string& text, const platform::forms::TFont& font);

// A read-out's text at the top of its field. A text whose widest line leaves no pixel clear on
// either side of the field is drawn smaller rather than cut (a number that lost a digit would
// read as another number): at the largest size at which it does, on the baseline of the
// designed size, inside those clear pixels.
void DrawFittedText(HDC dc, const std::string& text, RECT area, UINT horizontal, const platform::forms::TFont& font,
                    bool enabled = true);

}  // namespace platform::win32
