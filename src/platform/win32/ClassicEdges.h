#pragma once

#include "platform/forms/Bevel.h"
#include "platform/forms/Panel.h"
#include "platform/forms/StaticText.h"
#include "platform/graphics/Color.h"
#include "platform/win32/WindowsApi.h"

namespace platform::win32 {

// The classic edges, drawn by the system (DrawEdge) in its 3D colours.

// A panel's bevel `width` pixels wide around area, which shrinks to what lies inside it.
void DrawPanelBevel(HDC dc, RECT& area, platform::forms::TBevelCut cut, int width);
// A bevel control's box or line.
void DrawBevelShape(HDC dc, RECT area, platform::forms::TBevelShape shape, platform::forms::TBevelStyle style);
// A static text's border around area, which shrinks to what lies inside it.
void DrawStaticBorder(HDC dc, RECT& area, platform::forms::TStaticBorderStyle border);
// The face of a button that stays down: face and highlight pixels in a checkerboard.
void FillDithered(HDC dc, const RECT& area, platform::graphics::TColor face);

}  // namespace platform::win32
