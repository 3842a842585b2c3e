/*
 * Registers the two window classes of this backend's own windows and gives them one window
 * procedure, which finds the peer tied to the window and hands it the message.
 * PaneWindowPeer::Message first forwards child notifications to the child's peer. It then paints
 * through the subclass's Paint, sets the cursor from the model, and turns mouse input into form
 * coordinates for the form's UserMouse methods. Leave tracking is armed on each move and handed to
 * a sibling pane when the pointer crosses between the form's windows.
 */
#include "platform/win32/PaneWindow.h"

#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/ImageLayers.h"

namespace platform::win32 {

using platform::forms::Application;
using platform::forms::TControl;
using platform::forms::TCursor;
using platform::forms::TForm;
using platform::forms::TMouseButton;
using platform::forms::TWinControl;
using platform::graphics::TColor;
using platform::graphics::TPoint;
using enum platform::forms::TCursor;
using enum platform::forms::TMouseButton;

const wchar_t* const FormWindowClass = L"dgrview.Form";
const wchar_t* const PaneWindowClass = L"dgrview.Pane";

namespace {

LRESULT CALLBACK PaneWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Messages that arrive before the window is tied to its peer, such as those sent during
  // CreateWindowExW, get the default handling, as do messages after it is untied.
  if (auto* peer = dynamic_cast<PaneWindowPeer*>(PeerOfWindow(hwnd))) return peer->Message(message, wParam, lParam);
  return ::DefWindowProcW(hwnd, message, wParam, lParam);
}

const wchar_t* CursorName(TCursor cursor) {
  switch (cursor) {
  case crCross:
    return MAKEINTRESOURCEW(32515);  // IDC_CROSS
  case crSizeWE:
    return MAKEINTRESOURCEW(32644);  // IDC_SIZEWE
  case crDefault:
    break;
  }
  return MAKEINTRESOURCEW(32512);  // IDC_ARROW
}

bool IsNotification(UINT message) {
  switch (message) {
  case WM_COMMAND:
  case WM_HSCROLL:
  case WM_VSCROLL:
  case WM_CTLCOLORSTATIC:
  case WM_CTLCOLORBTN:
  case WM_CTLCOLOREDIT:
  case WM_CTLCOLORLISTBOX:
  case WM_CTLCOLORSCROLLBAR:
    return true;
  default:
    return false;
  }
}

// Coordinates are signed 16-bit values. With capture, a point five pixels left of the window
// arrives as 0xFFFB in the low word, which short turns into -5 rather than 65531.
TPoint ClientPoint(LPARAM lParam) { return {int(short(LOWORD(lParam))), int(short(HIWORD(lParam)))}; }

TMouseButton ButtonOf(UINT message) {
  // Any other message, in practice a left-button one, gives mbLeft.
  if (message == WM_RBUTTONDOWN || message == WM_RBUTTONUP) return mbRight;
  if (message == WM_MBUTTONDOWN || message == WM_MBUTTONUP) return mbMiddle;
  return mbLeft;
}

}

void RegisterWindowClasses() {
  // The lambda runs once per process, on the first call; later calls only read the flag.
  static const bool registered = [] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = PaneWindowProc;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.hCursor = nullptr;  // each window sets the cursor of the control under the pointer
    windowClass.lpszClassName = PaneWindowClass;
    ::RegisterClassExW(&windowClass);
    // The form class reuses the same procedure and fields and adds only the application icon.
    windowClass.lpszClassName = FormWindowClass;
    windowClass.hIcon = ::LoadIconW(nullptr, MAKEINTRESOURCEW(32512));  // IDI_APPLICATION
    ::RegisterClassExW(&windowClass);
    return true;
  }();
  (void)registered;
}

HWND FormWindowOf(const TControl& control) {
  const TForm* form = control.ParentForm();
  const Peer* peer = form ? PeerOf(*form) : nullptr;
  return peer ? peer->Handle() : nullptr;
}

LRESULT PaneWindowPeer::Message(UINT message, WPARAM wParam, LPARAM lParam) {
  // Notifications carry the child's window in lParam. A zero lParam, as from a menu WM_COMMAND or
  // the window's own scroll bar, has no child peer and falls through.
  if (IsNotification(message) && lParam != 0) {
    if (Peer* child = PeerOfWindow(reinterpret_cast<HWND>(lParam))) return child->Notified(message, wParam, lParam);
  }
  switch (message) {
  // Nonzero without erasing leaves the whole area to Paint, so it is not erased first and then
  // painted again.
  case WM_ERASEBKGND:
    return 1;
  case WM_PAINT: {
    PAINTSTRUCT paint{};
    HDC dc = ::BeginPaint(hwnd_, &paint);
    Paint(dc, paint.rcPaint);
    ::EndPaint(hwnd_, &paint);
    return 0;
  }
  case WM_SETCURSOR:
    // Only over the client area; over borders the default procedure picks the sizing cursor. TRUE
    // keeps the default procedure from setting the class cursor, which is null.
    if (LOWORD(lParam) == HTCLIENT && SetCursorFromModel()) return TRUE;
    break;
  default:
    if (MouseToForm(message, wParam, lParam)) return 0;
    break;
  }
  return ::DefWindowProcW(hwnd_, message, wParam, lParam);
}

void PaneWindowPeer::PaintChildren(HDC dc, const RECT& area, TColor face) {
  auto* container = dynamic_cast<TWinControl*>(&control_);
  // The face fill is only the fallback, used when the control is not a container or
  // PaintImageLayers gives false.
  if (!container || !PaintImageLayers(dc, *container, area, face)) ::FillRect(dc, &area, BrushFor(face));
  PaintGraphicChildren(dc);
}

void PaneWindowPeer::PaintGraphicChildren(HDC dc) {
  auto* container = dynamic_cast<TWinControl*>(&control_);
  if (!container) return;
  for (int i = 0; i < container->ControlCount(); ++i) {
    TControl* child = container->Controls(i);
    Peer* peer = PeerOf(*child);
    // Only window-less children are painted here; a child with its own window paints itself, and a
    // hidden one is skipped.
    if (peer && !peer->Handle() && child->Visible()) peer->PaintOnParent(dc);
  }
}

void PaneWindowPeer::TrackLeave() {
  if (trackingLeave_) return;
  TRACKMOUSEEVENT track{};
  track.cbSize = sizeof(track);
  track.dwFlags = TME_LEAVE;
  track.hwndTrack = hwnd_;
  // The flag stays set until WM_MOUSELEAVE clears it, so repeated moves do not register again; if
  // the request fails it stays false and the next move retries.
  trackingLeave_ = ::TrackMouseEvent(&track) != FALSE;
}

bool PaneWindowPeer::MouseToForm(UINT message, WPARAM wParam, LPARAM lParam) {
  TForm* form = control_.ParentForm();
  if (!form) return false;
  // Pane coordinates are shifted by the pane's origin in the form: a click at (5, 7) in a pane at
  // (100, 40) reaches the form as (105, 47).
  const TPoint origin = control_.OriginInForm();
  const TPoint local = ClientPoint(lParam);
  const int x = local.X + origin.X;
  const int y = local.Y + origin.Y;
  switch (message) {
  case WM_MOUSEMOVE:
    TrackLeave();
    form->UserMouseMove(x, y);
    return true;
  case WM_LBUTTONDOWN:
  case WM_RBUTTONDOWN:
  case WM_MBUTTONDOWN:
    ::SetCapture(hwnd_);
    form->UserMouseDown(x, y, ButtonOf(message));
    return true;
  case WM_LBUTTONUP:
  case WM_RBUTTONUP:
  case WM_MBUTTONUP:
    // wParam holds the buttons still down after this release. Capture is released only once none
    // is left, so letting go of the right button while the left is held keeps the drag going.
    if ((wParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) == 0 && ::GetCapture() == hwnd_) ::ReleaseCapture();
    form->UserMouseUp(x, y, ButtonOf(message));
    return true;
  case WM_MOUSELEAVE:
    trackingLeave_ = false;
    PointerLeft();
    return true;
  default:
    return false;
  }
}

// Leaving for another of the form's own windows is no leaving: that window takes the moves, and
// it watches for the pointer leaving from now on, since a pointer resting there sends no move
// that would ask for it and a later jump out of the form would go unseen. (wine tells of a
// leaving while the pointer still rests on the window.) A native control's window tells the
// form nothing, so the form hears of the pointer there.
void PaneWindowPeer::PointerLeft() {
  TForm* form = control_.ParentForm();
  HWND formWindow = FormWindowOf(control_);
  POINT point{};
  ::GetCursorPos(&point);
  HWND under = ::WindowFromPoint(point);
  // The pointer is over nothing, or over a window of another top-level window.
  if (!under || ::GetAncestor(under, GA_ROOT) != formWindow) {
    form->UserMouseLeave();
    return;
  }
  if (auto* pane = dynamic_cast<PaneWindowPeer*>(PeerOfWindow(under))) {
    pane->TrackLeave();
    return;
  }
  ::ScreenToClient(formWindow, &point);
  form->UserMouseMove(int(point.x), int(point.y));
}

bool PaneWindowPeer::SetCursorFromModel() {
  TForm* form = control_.ParentForm();
  HWND formWindow = FormWindowOf(control_);
  if (!form || !formWindow) return false;
  // During a drag, the control holding the model's capture decides the cursor, but only if it lies
  // on this form; otherwise the control under the pointer decides.
  TControl* target = Application->MouseCapture();
  if (target && target->ParentForm() != form) target = nullptr;
  if (!target) {
    POINT point{};
    ::GetCursorPos(&point);
    ::ScreenToClient(formWindow, &point);
    target = form->ControlAtPos(int(point.x), int(point.y));
  }
  ::SetCursor(::LoadCursorW(nullptr, CursorName(target ? target->Cursor() : crDefault)));
  return true;
}

}  // namespace platform::win32
