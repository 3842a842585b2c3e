#pragma once

#include "platform/forms/Control.h"
#include "platform/win32/WindowsApi.h"

namespace platform::win32 {

// How a key pressed on a control's window is used.
enum class KeyUse {
  Form,    // the control does not take it: it goes to the form's UserKeyDown
  Native,  // the native window handles it as usual
  Done,    // the peer has acted on it already
};

// The native side of one control, kept in step with it. Controls with input have a window of
// their own (Handle()); images, bevels and labels have none and are painted by the window of
// their parent, as the old platform's graphic controls were. A window's place is its control's
// Left and Top, which are its parent's client coordinates, the same as the parent window's.
// The peer owns its window; destroying it (with the control) detaches and destroys the window.
class Peer : public platform::forms::TControlPeer {
public:
  explicit Peer(platform::forms::TControl& control) : control_(control) {}
  ~Peer() override;
  Peer(const Peer&) = delete;
  Peer& operator=(const Peer&) = delete;

  void Changed(platform::forms::TChange change) final;
  // Brings every property into the window.
  void ApplyAll();

  platform::forms::TControl& Control() const { return control_; }
  HWND Handle() const { return hwnd_; }
  // Where the windows of child controls go; nullptr for controls without children.
  virtual HWND ChildHost() const { return nullptr; }

  // A control without a window paints itself onto its parent's window.
  virtual void PaintOnParent(HDC) {}
  // A notification the parent window received for this control's window (WM_COMMAND,
  // WM_HSCROLL, WM_VSCROLL, WM_CTLCOLOR...); gives the message's result.
  virtual LRESULT Notified(UINT message, WPARAM wParam, LPARAM lParam);
  // A key pressed while this control's window has the keyboard.
  virtual KeyUse KeyDown(int) { return KeyUse::Form; }

protected:
  // The changes that only some kinds have (text, picture, state...).
  virtual void Apply(platform::forms::TChange change) = 0;
  virtual void ApplyBounds();
  // Creates the control's window in its parent's window and ties it to this peer.
  void CreateChild(const wchar_t* windowClass, DWORD style, DWORD exStyle = 0);
  // Marks the control's area in its parent's window for repainting.
  void InvalidateArea() const;
  // The control's area in its parent's window; a label's text may reach beyond its bounds.
  virtual RECT AreaInParent() const;

  platform::forms::TControl& control_;
  HWND hwnd_ = nullptr;

private:
  void ApplyVisible();
  void ApplyEnabled();
  void ApplyFont();
  void ApplyHint();
  RECT shownArea_{};
  bool hintShown_ = false;
};

// The peer of a control, when it has one from this backend.
Peer* PeerOf(const platform::forms::TControl& control);
// The peer whose window this is, or nullptr.
Peer* PeerOfWindow(HWND hwnd);
// The window that a control's own window goes into: its parent's, or nullptr.
HWND HostOf(const platform::forms::TControl& control);
// Ties a window to its peer, so that PeerOfWindow finds it (nullptr unties it).
void TieWindow(HWND hwnd, Peer* peer);

}  // namespace platform::win32
