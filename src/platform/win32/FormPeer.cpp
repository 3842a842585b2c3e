/*
 * Implements a form's top-level window as a PaneWindowPeer. The constructor creates the window
 * with a style and owner chosen by the border style. Apply turns model changes into caption,
 * style, icon, placement, visibility and keyboard updates. Message turns close requests, moves,
 * activation and dropped files into calls on the form. Placement goes out in ApplyBounds and comes
 * back in ReportPlace, and the placing_ flag keeps the two from echoing each other. Activation
 * stores and restores the focused child in lastFocus_.
 */
#include "platform/win32/FormPeer.h"

#include <shellapi.h>

#include <string>
#include <vector>

#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/system/WideText.h"
#include "platform/win32/FormIcon.h"
#include "platform/win32/PaneWindow.h"
#include "platform/win32/TabOrder.h"

namespace platform::win32 {

using platform::forms::Application;
using platform::forms::TChange;
using platform::forms::TForm;
using platform::forms::TFormFrame;
using enum platform::forms::TFormBorderStyle;

namespace {

DWORD StyleOf(const TForm& form) {
  switch (form.BorderStyle()) {
  case bsSingle:
    // A fixed frame: no WS_THICKFRAME and no maximize box.
    return WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
  case bsSizeToolWin:
    return WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN;
  case bsNone:
    break;
  }
  // bsNone, and any value not listed, gives a captionless popup.
  return WS_POPUP | WS_CLIPCHILDREN;
}

DWORD ExStyleOf(const TForm& form) {
  // Every form accepts dropped files; only a tool window also gets WS_EX_TOOLWINDOW.
  return WS_EX_ACCEPTFILES | (form.BorderStyle() == bsSizeToolWin ? WS_EX_TOOLWINDOW : 0);
}

// A tool window stands above the program's main window, as its owner's tool windows do.
HWND OwnerOf(const TForm& form) {
  TForm* main = Application->MainForm();
  // A form that is not a tool window, and the main form itself, get no owner.
  if (form.BorderStyle() != bsSizeToolWin || !main || main == &form) return nullptr;
  const Peer* peer = PeerOf(*main);
  return peer ? peer->Handle() : nullptr;
}

std::vector<std::string> DroppedPaths(HDROP drop) {
  std::vector<std::string> paths;
  // The index 0xFFFFFFFF asks for the number of files instead of a name.
  const UINT count = ::DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    // The length excludes the terminator, so one character is added for it. The resize then trims
    // the buffer to the characters actually copied.
    std::wstring path(::DragQueryFileW(drop, i, nullptr, 0) + 1, L'\0');
    path.resize(::DragQueryFileW(drop, i, path.data(), UINT(path.size())));
    paths.push_back(platform::system::Utf8OfWide(path));
  }
  ::DragFinish(drop);
  return paths;
}

class FormPeer : public PaneWindowPeer {
public:
  explicit FormPeer(TForm& form) : PaneWindowPeer(form), form_(form) {
    RegisterWindowClasses();
    // The window starts at the system's default place and size; ApplyBounds sets the form's own
    // figures.
    hwnd_ = ::CreateWindowExW(ExStyleOf(form), FormWindowClass, L"", StyleOf(form), CW_USEDEFAULT, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, OwnerOf(form), nullptr, ::GetModuleHandleW(nullptr),
                              nullptr);
    TieWindow(hwnd_, this);
  }
  HWND ChildHost() const override { return hwnd_; }
  LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
  void ApplyBounds() override;
  void Apply(TChange change) override;
  void Paint(HDC dc, const RECT& dirty) override {
    RECT client{};
    ::GetClientRect(hwnd_, &client);
    (void)dirty;
    // The dirty rectangle is ignored; the whole client area is passed with the form's colour.
    PaintChildren(dc, client, form_.Color());
  }

private:
  void ApplyStyle();
  void ApplyVisibility();
  void TakeKeyboard();
  void ReportPlace();
  void Activated(bool active);

  TForm& form_;
  // True while ApplyBounds moves the window, so ReportPlace does not send that move back to the
  // form as a user move.
  bool placing_ = false;
  // The child window that had the keyboard when the form was last deactivated.
  HWND lastFocus_ = nullptr;
};

void FormPeer::ApplyBounds() {
  const TFormFrame frame = form_.Frame();
  // Example: Left 100 and frame.Left 4 put the client area at x 104; with ClientWidth 200 it ends
  // at 304. AdjustWindowRectEx then widens the rectangle by the window's real frame.
  RECT outer{form_.Left() + frame.Left, form_.Top() + frame.Top, 0, 0};
  outer.right = outer.left + form_.ClientWidth();
  outer.bottom = outer.top + form_.ClientHeight();
  const DWORD style = DWORD(::GetWindowLongPtrW(hwnd_, GWL_STYLE));
  const DWORD exStyle = DWORD(::GetWindowLongPtrW(hwnd_, GWL_EXSTYLE));
  ::AdjustWindowRectEx(&outer, style, FALSE, exStyle);
  placing_ = true;
  ::SetWindowPos(hwnd_, nullptr, outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  placing_ = false;
  // After the form is placed, each child control that has a peer is sent a Bounds change.
  for (int i = 0; i < form_.ControlCount(); ++i)
    if (Peer* child = PeerOf(*form_.Controls(i))) child->Changed(TChange::Bounds);
}

void FormPeer::Apply(TChange change) {
  switch (change) {
  case TChange::Text:
    ::SetWindowTextW(hwnd_, platform::system::WideOfUtf8(form_.Caption()).c_str());
    break;
  case TChange::Color:
    ::InvalidateRect(hwnd_, nullptr, FALSE);
    break;
  case TChange::Appearance:
    // The style is applied before ApplyBounds because ApplyBounds reads the window's current
    // styles to size the outer rectangle.
    ApplyStyle();
    SetFormIcon(hwnd_, form_.Icon());
    ApplyBounds();
    break;
  case TChange::Visible:
    ApplyVisibility();
    break;
  case TChange::BringToFront:
    if (form_.Visible()) TakeKeyboard();
    break;
  case TChange::Focus:
    if (!form_.Visible()) break;
    TakeKeyboard();
    if (form_.ActiveControl())
      if (Peer* peer = PeerOf(*form_.ActiveControl()); peer && peer->Handle()) GiveFocus(peer->Handle());
    break;
  default:
    break;
  }
}

void FormPeer::ApplyStyle() {
  const DWORD old = DWORD(::GetWindowLongPtrW(hwnd_, GWL_STYLE));
  // WS_VISIBLE is carried over from the old style, so restyling neither shows nor hides the
  // window. The extended style is rewritten only when the style differs.
  const DWORD style = (old & WS_VISIBLE) | StyleOf(form_);
  if (style == old) return;
  ::SetWindowLongPtrW(hwnd_, GWL_STYLE, LONG_PTR(style));
  ::SetWindowLongPtrW(hwnd_, GWL_EXSTYLE, LONG_PTR(ExStyleOf(form_)));
  ::SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

// A form that appears beside another of the program's windows leaves the keyboard where it is;
// one brought to the front takes it (BringToFront, Focus).
void FormPeer::ApplyVisibility() {
  if (!form_.Visible()) return;
  HWND active = ::GetForegroundWindow();
  // The new form shows without activation only when the foreground window is another window that
  // has a peer.
  const bool beside = active && active != hwnd_ && PeerOfWindow(active);
  ::ShowWindow(hwnd_, beside ? SW_SHOWNA : SW_SHOW);
}

void FormPeer::TakeKeyboard() {
  ::ShowWindow(hwnd_, SW_SHOW);
  ::SetForegroundWindow(hwnd_);
  ::SetActiveWindow(hwnd_);
}

void FormPeer::ReportPlace() {
  // Moves made by ApplyBounds are not reported, nor are moves while minimized, when the window's
  // place is not the form's.
  if (placing_ || ::IsIconic(hwnd_)) return;
  POINT origin{0, 0};
  ::ClientToScreen(hwnd_, &origin);
  RECT client{};
  ::GetClientRect(hwnd_, &client);
  const TFormFrame frame = form_.Frame();
  // This reverses ApplyBounds. Example: origin.x 104 and frame.Left 4 give left 100; client.right
  // 200 plus frames of 4 and 4 gives width 208.
  const int left = int(origin.x) - frame.Left;
  const int top = int(origin.y) - frame.Top;
  const int width = int(client.right) + frame.Left + frame.Right;
  const int height = int(client.bottom) + frame.Top + frame.Bottom;
  // The form is told only when at least one figure differs.
  if (left != form_.Left() || top != form_.Top() || width != form_.Width() || height != form_.Height())
    form_.UserMoveResize(left, top, width, height);
}

void FormPeer::Activated(bool active) {
  if (!active) {
    HWND focus = ::GetFocus();
    // Focus outside the form's children leaves lastFocus_ as it was.
    if (focus && ::IsChild(hwnd_, focus)) lastFocus_ = focus;
    return;
  }
  // The stored window is used only if it still exists, is still a child, and is visible and
  // enabled. Otherwise MoveFocus is tried, and if it gives false the form's own window takes the
  // keyboard.
  if (lastFocus_ && ::IsWindow(lastFocus_) && ::IsChild(hwnd_, lastFocus_) && ::IsWindowVisible(lastFocus_) &&
      ::IsWindowEnabled(lastFocus_))
    GiveFocus(lastFocus_);
  else if (!MoveFocus(hwnd_, false))
    ::SetFocus(hwnd_);
}

LRESULT FormPeer::Message(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
  case WM_CLOSE:
    form_.UserClose();
    // Returning without DefWindowProc leaves the window in place; the form decides what closing
    // does.
    return 0;
  case WM_WINDOWPOSCHANGED:
    ReportPlace();
    break;
  case WM_ACTIVATE:
    // Returning 0 skips DefWindowProc's own focus handling, so the focus chosen by Activated
    // stands.
    Activated(LOWORD(wParam) != WA_INACTIVE);
    return 0;
  case WM_DROPFILES:
    // The drop handle is freed in DroppedPaths even when no path results.
    if (std::vector<std::string> paths = DroppedPaths(reinterpret_cast<HDROP>(wParam)); !paths.empty())
      form_.UserDropFiles(paths);
    return 0;
  default:
    return PaneWindowPeer::Message(message, wParam, lParam);
  }
  // Only messages that end in break (WM_WINDOWPOSCHANGED here) reach DefWindowProc.
  return ::DefWindowProcW(hwnd_, message, wParam, lParam);
}

}

std::unique_ptr<Peer> MakeFormPeer(TForm& form) { return std::make_unique<FormPeer>(form); }

void HideFormWindow(TForm& form) {
  // Does nothing if the form has no peer or its peer has no window.
  if (Peer* peer = PeerOf(form); peer && peer->Handle()) ::ShowWindow(peer->Handle(), SW_HIDE);
}

}  // namespace platform::win32
