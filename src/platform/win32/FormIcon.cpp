/*
 * Turns a TBitmap into a window icon. The picture is copied into a top-down 32-bit DIB section
 * with full alpha and paired with a monochrome mask of the same size, and CreateIconIndirect joins
 * the two. Both bitmaps are deleted once the icon is made or has failed. The new icon is set as
 * the window's big and small icon, and the icons it replaces are destroyed.
 */
#include "platform/win32/FormIcon.h"

namespace platform::win32 {

using platform::graphics::TBitmap;
using platform::graphics::TColor;

namespace {

// A 32-bit colour bitmap of the picture, every pixel opaque.
HBITMAP ColourBitmap(const TBitmap& icon) {
  BITMAPV5HEADER header{};
  header.bV5Size = sizeof(header);
  header.bV5Width = icon.Width();
  // A negative height makes the DIB top-down, so picture row y is memory row y.
  header.bV5Height = -icon.Height();
  header.bV5Planes = 1;
  header.bV5BitCount = 32;
  header.bV5Compression = BI_RGB;
  void* bits = nullptr;
  HDC screen = ::GetDC(nullptr);
  HBITMAP bitmap = ::CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits, nullptr, 0);
  ::ReleaseDC(nullptr, screen);
  if (!bitmap) return nullptr;
  auto* pixels = static_cast<DWORD*>(bits);
  for (int y = 0; y < icon.Height(); ++y)
    for (int x = 0; x < icon.Width(); ++x) {
      const TColor color = icon.Pixel(x, y);
      // Moves red from the low byte to bits 16–23 and adds alpha FF. For example, TColor 0x0000FF
      // (red) becomes 0xFFFF0000.
      pixels[y * icon.Width() + x] = 0xFF000000u | ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
    }
  return bitmap;
}

}

void SetFormIcon(HWND window, const TBitmap& icon) {
  // A picture with no width or height leaves the window's icon unchanged.
  if (icon.Width() <= 0 || icon.Height() <= 0) return;
  HBITMAP colour = ColourBitmap(icon);
  HBITMAP mask = ::CreateBitmap(icon.Width(), icon.Height(), 1, 1, nullptr);
  ICONINFO info{};
  info.fIcon = TRUE;
  info.hbmColor = colour;
  info.hbmMask = mask;
  // If either bitmap failed, no icon is attempted.
  HICON made = colour && mask ? ::CreateIconIndirect(&info) : nullptr;
  // The bitmaps are freed on every path, whether or not the icon was made.
  if (colour) ::DeleteObject(colour);
  if (mask) ::DeleteObject(mask);
  if (!made) return;
  // The icons a window had before are the program's to free.
  for (WPARAM size : {WPARAM(ICON_BIG), WPARAM(ICON_SMALL)})
    if (auto old = reinterpret_cast<HICON>(::SendMessageW(window, WM_SETICON, size, LPARAM(made))))
      if (old != made) ::DestroyIcon(old);
}

}  // namespace platform::win32
