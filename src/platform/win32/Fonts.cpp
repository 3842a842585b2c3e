/*
 * Keeps GDI fonts and solid brushes in function-static maps keyed by what describes them. Each
 * distinct face, height and weight, or colour, is created on first request and the same handle is
 * returned afterwards; nothing here deletes them.
 */
#include "platform/win32/Fonts.h"

#include <map>
#include <tuple>

#include "platform/system/WideText.h"

namespace platform::win32 {

using platform::graphics::TColor;

HFONT FontFor(const std::string& face, int height, bool bold) {
  static std::map<std::tuple<std::string, int, bool>, HFONT> fonts;
  // A height of zero or less becomes 11 in the key, so FontFor(face, 0, b) and FontFor(face, 11,
  // b) share one font.
  const auto key = std::make_tuple(face, height > 0 ? height : 11, bold);
  if (auto found = fonts.find(key); found != fonts.end()) return found->second;
  const std::wstring name = platform::system::WideOfUtf8(face);
  // The negative height asks GDI to match the character height rather than the cell height; for
  // example, 11 gives -11.
  HFONT font = ::CreateFontW(-std::get<1>(key), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                             RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH | FF_SWISS, name.c_str());
  fonts.emplace(key, font);
  return font;
}

HFONT FontFor(const platform::forms::TFont& font) { return FontFor(font.Name(), font.Height(), font.Bold()); }

HBRUSH BrushFor(TColor color) {
  static std::map<TColor, HBRUSH> brushes;
  if (auto found = brushes.find(color); found != brushes.end()) return found->second;
  // TColor keeps red in the low byte, as a COLORREF does.
  HBRUSH brush = ::CreateSolidBrush(COLORREF(color));
  brushes.emplace(color, brush);
  return brush;
}

}  // namespace platform::win32
