/*
 * Draws the classic Windows edges of panels, bevels and static texts, and the dithered face of a
 * button that stays down. The functions that take area by reference shrink it past what they draw,
 * so callers draw further layers or content inside; DrawBevelShape takes it by value and may
 * reshape its copy.
 */
#include "platform/win32/ClassicEdges.h"

#include "platform/win32/Fonts.h"

namespace platform::win32 {

using platform::forms::TBevelCut;
using platform::forms::TBevelShape;
using platform::forms::TBevelStyle;
using platform::forms::TStaticBorderStyle;
using enum platform::forms::TBevelCut;
using enum platform::forms::TBevelShape;
using enum platform::forms::TBevelStyle;
using enum platform::forms::TStaticBorderStyle;
using platform::graphics::TColor;
using platform::graphics::clBtnHighlight;

void DrawPanelBevel(HDC dc, RECT& area, TBevelCut cut, int width) {
  if (cut == bvNone) return;
  // Each pass of a single one-pixel border with BF_ADJUST shrinks area by a pixel, so `width`
  // passes nest inward.
  for (int i = 0; i < width; ++i)
    ::DrawEdge(dc, &area, cut == bvRaised ? BDR_RAISEDINNER : BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
}

void DrawBevelShape(HDC dc, RECT area, TBevelShape shape, TBevelStyle style) {
  const bool lowered = style == bsLowered;
  switch (shape) {
  case bsBox:
    ::DrawEdge(dc, &area, lowered ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
    return;
  case bsFrame:
    ::DrawEdge(dc, &area, lowered ? EDGE_ETCHED : EDGE_BUMP, BF_RECT);
    return;
  case bsTopLine:
    ::DrawEdge(dc, &area, lowered ? EDGE_ETCHED : EDGE_BUMP, BF_TOP);
    return;
  case bsBottomLine:
    // The two-pixel etched or bumped line is drawn as the top edge of a strip two pixels high at
    // the bottom.
    area.top = area.bottom - 2;
    ::DrawEdge(dc, &area, lowered ? EDGE_ETCHED : EDGE_BUMP, BF_TOP);
    return;
  case bsLeftLine:
    ::DrawEdge(dc, &area, lowered ? EDGE_ETCHED : EDGE_BUMP, BF_LEFT);
    return;
  case bsRightLine:
    // The same strip trick puts the left-edge line on the right side.
    area.left = area.right - 2;
    ::DrawEdge(dc, &area, lowered ? EDGE_ETCHED : EDGE_BUMP, BF_LEFT);
    return;
  }
}

void DrawStaticBorder(HDC dc, RECT& area, TStaticBorderStyle border) {
  // Sunken shrinks area by its one-pixel edge and single by its one-pixel black frame; any other
  // style draws nothing and leaves area as it was.
  if (border == sbsSunken) {
    ::DrawEdge(dc, &area, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
  } else if (border == sbsSingle) {
    ::FrameRect(dc, &area, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    ::InflateRect(&area, -1, -1);
  }
}

void FillDithered(HDC dc, const RECT& area, TColor face) {
  // Rows alternate 0x55 and 0xAA, one WORD each, as CreateBitmap wants word-aligned rows.
  static const WORD checker[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
  // Made on the first call and reused by every later one.
  static HBRUSH brush = [] {
    HBITMAP pattern = ::CreateBitmap(8, 8, 1, 1, checker);
    return ::CreatePatternBrush(pattern);
  }();
  // A monochrome pattern paints its 0 bits in the text colour and its 1 bits in the background.
  const COLORREF oldText = ::SetTextColor(dc, COLORREF(face));
  const COLORREF oldBack = ::SetBkColor(dc, COLORREF(clBtnHighlight));
  ::FillRect(dc, &area, brush);
  ::SetTextColor(dc, oldText);
  ::SetBkColor(dc, oldBack);
}

}  // namespace platform::win32
