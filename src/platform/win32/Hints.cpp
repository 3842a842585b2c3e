/*
 * Manages control hints through one tooltip window per form. The tooltip is found through a static
 * map keyed by the host's root window, and a new one is made when the entry is missing or its
 * window is gone. A hint is a tool in that tooltip, identified either by the control's own window
 * or, for a control without one, by an opaque pointer over a rectangle of the host. SetHint
 * deletes any old tool first and adds a new one only for non-empty text, so calling it again
 * replaces the hint.
 */
#include "platform/win32/Hints.h"

#include <commctrl.h>

#include <map>

#include "platform/system/WideText.h"

namespace platform::win32 {

namespace {

// One tooltip window per form, made on the first hint and going with the form's window.
HWND TooltipOf(HWND host) {
  static std::map<HWND, HWND> tooltips;
  HWND form = ::GetAncestor(host, GA_ROOT);
  // An entry whose tooltip window was destroyed falls through and is replaced below.
  if (auto found = tooltips.find(form); found != tooltips.end() && ::IsWindow(found->second)) return found->second;
  // The common controls are registered once per process, before the first tooltip is created.
  static const bool initialized = [] {
    INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
    return ::InitCommonControlsEx(&controls) != FALSE;
  }();
  (void)initialized;
  HWND tooltip = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, form, nullptr,
                                   ::GetModuleHandleW(nullptr), nullptr);
  tooltips[form] = tooltip;
  return tooltip;
}

// The tool's description; the system's tooltips before version 6 take only the first fields.
TTTOOLINFOW ToolOf(HWND host, HWND window, const void* tool) {
  TTTOOLINFOW info{};
  info.cbSize = TTTOOLINFOW_V2_SIZE;
  info.hwnd = host;
  // TTF_SUBCLASS lets the tooltip follow the host's mouse messages itself. With TTF_IDISHWND the
  // tool is the whole window, and the rectangle is not used.
  info.uFlags = TTF_SUBCLASS | (window ? TTF_IDISHWND : 0);
  // Deleting and adding build the same host and uId pair, so both refer to the same tool.
  info.uId = window ? reinterpret_cast<UINT_PTR>(window) : reinterpret_cast<UINT_PTR>(tool);
  return info;
}

}

void SetHint(HWND host, HWND window, const void* tool, const RECT& area, const std::string& text) {
  if (!host) return;
  HWND tooltip = TooltipOf(host);
  TTTOOLINFOW info = ToolOf(host, window, tool);
  ::SendMessageW(tooltip, TTM_DELTOOLW, 0, LPARAM(&info));
  if (text.empty()) return;
  std::wstring wide = platform::system::WideOfUtf8(text);
  info.lpszText = wide.data();
  info.rect = area;
  ::SendMessageW(tooltip, TTM_ADDTOOLW, 0, LPARAM(&info));
}

void RemoveHint(HWND host, HWND window, const void* tool) {
  // A host window that is already gone is skipped.
  if (!host || !::IsWindow(host)) return;
  TTTOOLINFOW info = ToolOf(host, window, tool);
  ::SendMessageW(TooltipOf(host), TTM_DELTOOLW, 0, LPARAM(&info));
}

}  // namespace platform::win32
