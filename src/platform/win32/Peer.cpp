/*
 * Ties each control's native side to the model. A window property links a window to its peer, and
 * HostOf finds the window a control lives in through its parent's peer. Changed runs the shared
 * step for a model change (bounds, visibility, enablement, font, hint, cursor) and then always the
 * subclass's Apply; ApplyAll runs all of them once after creation. Window-less controls have no
 * window to move or show, so their steps invalidate the parent's area instead, remembering the
 * last painted area in shownArea_.
 */
#include "platform/win32/Peer.h"

#include "platform/win32/Fonts.h"
#include "platform/win32/Hints.h"

namespace platform::win32 {

using platform::forms::TChange;
using platform::forms::TControl;

namespace {

// The property that ties a window to its peer; GWLP_USERDATA belongs to a window's class.
constexpr const wchar_t* PeerProperty = L"dgrview.Peer";

// The pointer shows the cursor of the control under it again, as the window under it decides.
void RefreshCursor(HWND hwnd) {
  POINT point{};
  // If the pointer position cannot be read, the cursor is left as it is.
  if (!::GetCursorPos(&point)) return;
  HWND under = ::WindowFromPoint(point);
  // Only windows under the same top-level window are asked; a window of another root is left
  // alone.
  if (under && ::GetAncestor(under, GA_ROOT) == ::GetAncestor(hwnd, GA_ROOT))
    ::SendMessageW(under, WM_SETCURSOR, WPARAM(under), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
}

}

void TieWindow(HWND hwnd, Peer* peer) {
  if (peer)
    ::SetPropW(hwnd, PeerProperty, peer);
  else
    ::RemovePropW(hwnd, PeerProperty);
}

// A null window gives null without a lookup, and so does a window that was never tied.
Peer* PeerOfWindow(HWND hwnd) { return hwnd ? static_cast<Peer*>(::GetPropW(hwnd, PeerProperty)) : nullptr; }

Peer* PeerOf(const TControl& control) { return dynamic_cast<Peer*>(control.Peer()); }

HWND HostOf(const TControl& control) {
  // A control without a parent, or whose parent has no peer from this backend, has no host.
  const Peer* parent = control.Parent() ? PeerOf(*control.Parent()) : nullptr;
  return parent ? parent->ChildHost() : nullptr;
}

Peer::~Peer() {
  // The hint goes first, while hwnd_ still names a live window.
  if (hintShown_) RemoveHint(HostOf(control_), hwnd_, this);
  if (!hwnd_) {
    // A window-less control leaves its last painted area invalid, so the parent repaints without
    // it. The host may already be destroyed, hence IsWindow.
    if (::IsWindow(HostOf(control_))) ::InvalidateRect(HostOf(control_), &shownArea_, FALSE);
    return;
  }
  // Untied first: what the window hears while it goes must not reach the control.
  TieWindow(hwnd_, nullptr);
  ::DestroyWindow(hwnd_);
}

void Peer::CreateChild(const wchar_t* windowClass, DWORD style, DWORD exStyle) {
  const RECT area = AreaInParent();
  hwnd_ = ::CreateWindowExW(exStyle, windowClass, L"", WS_CHILD | WS_CLIPSIBLINGS | style, area.left, area.top,
                            area.right - area.left, area.bottom - area.top, HostOf(control_), nullptr,
                            ::GetModuleHandleW(nullptr), nullptr);
  // If creation fails, hwnd_ stays null and the shared Apply steps take their window-less branch.
  if (!hwnd_) return;
  TieWindow(hwnd_, this);
  // The system puts a new child window below its siblings; a control created later lies above.
  ::SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

RECT Peer::AreaInParent() const {
  // Right and bottom are exclusive, as RECT expects: Left 10 with Width 30 spans 10 to 40.
  return {control_.Left(), control_.Top(), control_.Left() + control_.Width(), control_.Top() + control_.Height()};
}

void Peer::InvalidateArea() const {
  HWND host = HostOf(control_);
  if (!host) return;
  const RECT area = AreaInParent();
  ::InvalidateRect(host, &area, FALSE);
}

LRESULT Peer::Notified(UINT message, WPARAM wParam, LPARAM lParam) {
  // Unhandled notifications get the default procedure of the parent's window, not of the
  // control's.
  return ::DefWindowProcW(HostOf(control_), message, wParam, lParam);
}

void Peer::Changed(TChange change) {
  switch (change) {
  case TChange::Bounds:
    ApplyBounds();
    break;
  case TChange::Visible:
    ApplyVisible();
    break;
  case TChange::Enabled:
    ApplyEnabled();
    break;
  case TChange::Font:
    ApplyFont();
    break;
  case TChange::Hint:
    ApplyHint();
    break;
  case TChange::Cursor:
    if (hwnd_) RefreshCursor(hwnd_);
    break;
  default:
    break;
  }
  // The subclass's Apply runs after the shared step for every change, including the ones handled
  // above.
  Apply(change);
}

void Peer::ApplyAll() {
  ApplyBounds();
  ApplyVisible();
  ApplyEnabled();
  ApplyFont();
  ApplyHint();
  // Visible and Font also go to Apply after the shared steps; Bounds, Enabled and Hint do not.
  for (TChange change : {TChange::Visible, TChange::Font, TChange::Text, TChange::Color, TChange::Cursor, TChange::Appearance,
                         TChange::Picture, TChange::Down, TChange::Checked, TChange::Items, TChange::ItemIndex,
                         TChange::Scroll})
    Apply(change);
}

void Peer::ApplyBounds() {
  if (!hwnd_) {
    HWND host = HostOf(control_);
    // Both areas are invalidated, the old one so the parent repaints what was uncovered and the
    // new one so the control appears there. Moving from x 10 to 50 at width 30 repaints 10..40 and
    // 50..80.
    if (host) ::InvalidateRect(host, &shownArea_, FALSE);
    shownArea_ = AreaInParent();
    if (host) ::InvalidateRect(host, &shownArea_, FALSE);
    // A window-less control's hint is tied to an area of its parent, so it moves with the control.
    if (hintShown_) ApplyHint();
    return;
  }
  const RECT area = AreaInParent();
  ::SetWindowPos(hwnd_, nullptr, area.left, area.top, area.right - area.left, area.bottom - area.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void Peer::ApplyVisible() {
  if (!hwnd_) {
    InvalidateArea();
    return;
  }
  // A top-level window is shown by its form's peer, which decides whether it takes the keyboard.
  const bool topLevel = (::GetWindowLongPtrW(hwnd_, GWL_STYLE) & WS_CHILD) == 0;
  // Nothing to do when the window already matches; a top-level window is only ever hidden here,
  // never shown.
  if (control_.Visible() == (::IsWindowVisible(hwnd_) != FALSE) || (topLevel && control_.Visible())) return;
  ::ShowWindow(hwnd_, control_.Visible() ? SW_SHOWNA : SW_HIDE);
}

void Peer::ApplyHint() {
  const bool shown = control_.ShowHint() && !control_.Hint().empty();
  // A hint neither wanted nor shown needs no call; one that was shown and is no longer wanted is
  // cleared with an empty text.
  if (!shown && !hintShown_) return;
  RECT area{};
  // A windowed control's hint follows its window and gets an empty area; a window-less one gives
  // its area in the parent.
  if (!hwnd_) area = AreaInParent();
  SetHint(HostOf(control_), hwnd_, this, area, shown ? control_.Hint() : std::string());
  hintShown_ = shown;
}

void Peer::ApplyEnabled() {
  if (hwnd_)
    ::EnableWindow(hwnd_, control_.Enabled());
  else
    InvalidateArea();
}

void Peer::ApplyFont() {
  if (hwnd_)
    ::SendMessageW(hwnd_, WM_SETFONT, WPARAM(FontFor(*control_.Font())), TRUE);
  else
    InvalidateArea();
}

}  // namespace platform::win32
