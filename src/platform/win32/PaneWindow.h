#pragma once

#include "platform/win32/Peer.h"

namespace platform::win32 {

// The window classes of this backend's own windows: forms, and the panes that draw a control
// themselves (panels, static texts, speed buttons). Registered once, before the first window.
extern const wchar_t* const FormWindowClass;
extern const wchar_t* const PaneWindowClass;
void RegisterWindowClasses();

// The peer of a control whose window is of one of these classes. Its window paints the
// control, then the controls without a window that lie on it (PaintChildren); it passes the
// notifications of its child windows on to their peers, sends mouse input that no child window
// takes to the form's user-input methods (with a press capturing the mouse until every button is
// up), and shows the cursor of the control under the pointer.
class PaneWindowPeer : public Peer {
public:
  using Peer::Peer;
  // The window procedure's part for this peer's window.
  virtual LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam);

protected:
  // Paints the client area; `dirty` is the part that needs it.
  virtual void Paint(HDC dc, const RECT& dirty) = 0;
  // Paints the images (over face) and then the bevels and labels that lie on this window.
  void PaintChildren(HDC dc, const RECT& area, platform::graphics::TColor face);
  // A mouse message for the form; gives whether it was one.
  bool MouseToForm(UINT message, WPARAM wParam, LPARAM lParam);
  // Asks for WM_MOUSELEAVE once the pointer leaves the window.
  void TrackLeave();

private:
  void PaintGraphicChildren(HDC dc);
  bool SetCursorFromModel();
  void PointerLeft();
  bool trackingLeave_ = false;
};

// The root window the control's form has, or nullptr.
HWND FormWindowOf(const platform::forms::TControl& control);

}  // namespace platform::win32
