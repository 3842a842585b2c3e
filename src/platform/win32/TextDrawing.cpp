/*
 * Draws and measures UTF-8 text with the model's fonts through GDI. Text is widened to UTF-16 and
 * measured in a temporary memory device context, and disabled text is drawn twice so it looks
 * etched. DrawFittedText shrinks a text that is too wide one pixel of height at a time and shifts
 * it down, so its baseline stays where the designed size puts it.
 */
#include "platform/win32/TextDrawing.h"

#include <algorithm>

#include "platform/graphics/Color.h"
#include "platform/system/WideText.h"
#include "platform/win32/Fonts.h"

namespace platform::win32 {

using platform::forms::TAlignment;
using platform::forms::TFont;
using platform::graphics::clBtnHighlight;
using platform::graphics::clBtnShadow;
using enum platform::forms::TAlignment;

namespace {

// A device context for measuring, with the font selected.
class MeasuringContext {
public:
  explicit MeasuringContext(HFONT font) : dc_(::CreateCompatibleDC(nullptr)), old_(::SelectObject(dc_, font)) {}
  // The original object is put back before the context is deleted, so the font is not left
  // selected in a deleted context.
  ~MeasuringContext() {
    ::SelectObject(dc_, old_);
    ::DeleteDC(dc_);
  }
  MeasuringContext(const MeasuringContext&) = delete;
  MeasuringContext& operator=(const MeasuringContext&) = delete;
  HDC Dc() const { return dc_; }

private:
  HDC dc_;
  HGDIOBJ old_;
};

int WidestLine(const std::wstring& text, HFONT font) {
  const MeasuringContext measuring(font);
  int widest = 0;
  std::size_t start = 0;
  // Because of <=, a trailing empty line after a final newline, and an empty text, are each
  // measured once as width 0. For "ab\r\ncd" the lines measured are "ab" (with the '\r' dropped)
  // and "cd".
  while (start <= text.size()) {
    std::size_t end = text.find(L'\n', start);
    if (end == std::wstring::npos) end = text.size();
    std::size_t length = end - start;
    if (length > 0 && text[start + length - 1] == L'\r') --length;
    SIZE size{};
    ::GetTextExtentPoint32W(measuring.Dc(), text.c_str() + start, int(length), &size);
    widest = std::max(widest, int(size.cx));
    start = end + 1;
  }
  return widest;
}

int Ascent(HFONT font) {
  const MeasuringContext measuring(font);
  TEXTMETRICW metrics{};
  ::GetTextMetricsW(measuring.Dc(), &metrics);
  return int(metrics.tmAscent);
}

void DrawWide(HDC dc, const std::wstring& text, RECT area, UINT format, HFONT font, COLORREF color) {
  const HGDIOBJ old = ::SelectObject(dc, font);
  ::SetTextColor(dc, color);
  ::SetBkMode(dc, TRANSPARENT);
  ::DrawTextW(dc, text.c_str(), int(text.size()), &area, format | DT_NOPREFIX);
  ::SelectObject(dc, old);
}

void DrawWideEtched(HDC dc, const std::wstring& text, RECT area, UINT format, HFONT font, const TFont& model,
                    bool enabled) {
  if (enabled) {
    DrawWide(dc, text, area, format, font, COLORREF(model.Color()));
    return;
  }
  // A highlight copy one pixel down and to the right, with the shadow copy drawn over it, gives
  // the classic etched look.
  RECT shifted = area;
  ::OffsetRect(&shifted, 1, 1);
  DrawWide(dc, text, shifted, format, font, COLORREF(clBtnHighlight));
  DrawWide(dc, text, area, format, font, COLORREF(clBtnShadow));
}

}

UINT TextFormatOf(TAlignment alignment) {
  switch (alignment) {
  case taLeftJustify:
    return DT_LEFT;
  case taRightJustify:
    return DT_RIGHT;
  case taCenter:
    break;
  }
  return DT_CENTER;
}

void DrawTextIn(HDC dc, const std::string& text, RECT area, UINT format, const TFont& font, bool enabled) {
  if (text.empty() || area.right <= area.left || area.bottom <= area.top) return;
  DrawWideEtched(dc, platform::system::WideOfUtf8(text), area, format, FontFor(font), font, enabled);
}

int TextWidth(const std::string& text, const TFont& font) {
  return WidestLine(platform::system::WideOfUtf8(text), FontFor(font));
}

void DrawFittedText(HDC dc, const std::string& text, RECT area, UINT horizontal, const TFont& font, bool enabled) {
  if (text.empty()) return;
  const std::wstring wide = platform::system::WideOfUtf8(text);
  // One pixel is kept clear on each side, so a field 50 wide leaves 48 for the text.
  const int room = int(area.right - area.left) - 2;
  HFONT designed = FontFor(font);
  if (WidestLine(wide, designed) <= room) {
    DrawWideEtched(dc, wide, area, horizontal | DT_TOP, designed, font, enabled);
    return;
  }
  // A model height that is not positive starts the search from 11. Each step asks FontFor for a
  // font one pixel lower, until the text fits or the height reaches 1.
  int height = font.Height() > 0 ? font.Height() : 11;
  HFONT fitted = designed;
  while (height > 1 && WidestLine(wide, fitted) > room) fitted = FontFor(font.Name(), --height, font.Bold());
  // Lowering the top by the difference of the ascents keeps the baseline in place: ascents of 13
  // and 11 move the text down 2 pixels.
  const int drop = Ascent(designed) - Ascent(fitted);
  const RECT inner{area.left + 1, area.top + drop, area.right - 1, area.bottom};
  DrawWideEtched(dc, wide, inner, horizontal | DT_TOP, fitted, font, enabled);
}

}  // namespace platform::win32
