/*
 * Draws and drives a speed button in a pane window of its own. held_, inside_ and hovered_ track
 * the press and the pointer; SetState changes them and repaints only on a real change. Paint draws
 * face, glyph, caption and focus frame from that state and from the model's Down and Flat. A click
 * reaches the model's UserClick through Dispatch, from a left release over the button or from
 * Space or Enter while it has the keyboard. Moves and leavings go on to PaneWindowPeer::Message,
 * so the form hears them; button presses stop here.
 */
#include "platform/win32/SpeedButtonPeer.h"

#include "platform/forms/Application.h"
#include "platform/forms/SpeedButton.h"
#include "platform/graphics/Compose.h"
#include "platform/win32/ClassicEdges.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/PaneWindow.h"
#include "platform/win32/TextDrawing.h"

namespace platform::win32 {

using platform::forms::Application;
using platform::forms::TChange;
using platform::forms::TSpeedButton;
using platform::graphics::TBitmap;
using platform::graphics::TColor;
using platform::graphics::TransparentColorOf;
using platform::graphics::clBtnHighlight;
using platform::graphics::clBtnShadow;

namespace {

class SpeedButtonPeer : public PaneWindowPeer {
public:
  explicit SpeedButtonPeer(TSpeedButton& button) : PaneWindowPeer(button), button_(button) {
    CreateChild(PaneWindowClass, WS_TABSTOP);
  }
  LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam) override;
  KeyUse KeyDown(int key) override {
    if (key != VK_SPACE && key != VK_RETURN) return KeyUse::Form;
    Application->Dispatch([this] { button_.UserClick(); });
    return KeyUse::Done;
  }

protected:
  void Apply(TChange change) override {
    // Bounds and Visible move or show the window itself; every other change repaints the whole
    // button.
    if (change != TChange::Bounds && change != TChange::Visible) ::InvalidateRect(hwnd_, nullptr, FALSE);
  }
  void Paint(HDC dc, const RECT& dirty) override;

private:
  // The button looks pressed in only while held with the pointer over it, so dragging out during a
  // press pops it back up.
  bool Pressed() const { return held_ && inside_; }
  bool Sunken() const { return button_.Down() || Pressed(); }
  void DrawFace(HDC dc, RECT area) const;
  void DrawGlyph(HDC dc, int centreX, int centreY) const;
  void SetState(bool held, bool inside, bool hovered);

  TSpeedButton& button_;
  bool held_ = false;     // a press began on the button and goes on
  bool inside_ = false;   // the pointer is over the button
  bool hovered_ = false;  // the pointer is over the button, pressed or not
};

// A down button shows its dithered face unless it is pressed in, or flat under the pointer.
void SpeedButtonPeer::DrawFace(HDC dc, RECT area) const {
  const TColor face = button_.Color();
  if (!button_.Flat()) {
    ::DrawEdge(dc, &area, Sunken() ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_ADJUST);
  } else if (Pressed() || button_.Down() || (hovered_ && button_.EnabledInTree())) {
    ::DrawEdge(dc, &area, Sunken() ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT | BF_ADJUST);
  }
  if (button_.Down() && !Pressed() && !(button_.Flat() && hovered_))
    FillDithered(dc, area, face);
  else
    ::FillRect(dc, &area, BrushFor(face));
}

// Disabled, the glyph is embossed: its shape in highlight one pixel lower right, under it in shadow.
void SpeedButtonPeer::DrawGlyph(HDC dc, int centreX, int centreY) const {
  const TBitmap& glyph = button_.Glyph();
  // Pixels of the glyph's transparent colour are skipped.
  const TColor key = TransparentColorOf(glyph);
  // The glyph is centred: a 16x16 glyph with centre (12, 11) starts at (4, 3).
  const int left = centreX - glyph.Width() / 2;
  const int top = centreY - glyph.Height() / 2;
  const bool enabled = button_.EnabledInTree();
  // Enabled, the passes run from 1 to 1, one plain pass. Disabled, they run from 0 to 1: the
  // highlight first, then the shadow drawn over it.
  for (int pass = enabled ? 1 : 0; pass < 2; ++pass)
    for (int row = 0; row < glyph.Height(); ++row)
      for (int column = 0; column < glyph.Width(); ++column) {
        const TColor color = glyph.Pixel(column, row);
        if (color == key) continue;
        if (enabled)
          ::SetPixelV(dc, left + column, top + row, COLORREF(color));
        else if (pass == 0)
          ::SetPixelV(dc, left + column + 1, top + row + 1, COLORREF(clBtnHighlight));
        else
          ::SetPixelV(dc, left + column, top + row, COLORREF(clBtnShadow));
      }
}

void SpeedButtonPeer::Paint(HDC dc, const RECT&) {
  RECT area{};
  ::GetClientRect(hwnd_, &area);
  DrawFace(dc, area);
  // A sunken button shifts its glyph and caption one pixel down and to the right.
  const int shift = Sunken() ? 1 : 0;
  const TBitmap& glyph = button_.Glyph();
  // An empty glyph is not drawn.
  if (glyph.Width() > 0 && glyph.Height() > 0) DrawGlyph(dc, area.right / 2 + shift, area.bottom / 2 + shift);
  RECT text = area;
  ::OffsetRect(&text, shift, shift);
  DrawTextIn(dc, button_.Caption(), text, DT_CENTER | DT_VCENTER | DT_SINGLELINE, *button_.Font(),
             button_.EnabledInTree());
  // The focus frame lies three pixels inside the client edge.
  if (::GetFocus() == hwnd_) {
    RECT focus = area;
    ::InflateRect(&focus, -3, -3);
    ::DrawFocusRect(dc, &focus);
  }
}

void SpeedButtonPeer::SetState(bool held, bool inside, bool hovered) {
  // An unchanged state repaints nothing, so repeated moves cause no redraw.
  if (held == held_ && inside == inside_ && hovered == hovered_) return;
  held_ = held;
  inside_ = inside;
  hovered_ = hovered;
  ::InvalidateRect(hwnd_, nullptr, FALSE);
}

LRESULT SpeedButtonPeer::Message(UINT message, WPARAM wParam, LPARAM lParam) {
  RECT client{};
  ::GetClientRect(hwnd_, &client);
  const POINT point{short(LOWORD(lParam)), short(HIWORD(lParam))};
  // Only mouse messages carry a point in lParam, and over is used only for those.
  const bool over = ::PtInRect(&client, point) != FALSE;
  switch (message) {
  case WM_LBUTTONDOWN:
    // A disabled button, or any button while a modal window is open, drops the press without
    // passing it on.
    if (!button_.EnabledInTree() || Application->ModalOpen()) return 0;
    ::SetFocus(hwnd_);
    ::SetCapture(hwnd_);
    SetState(true, true, true);
    return 0;
  case WM_LBUTTONUP:
    // A release without a press that began here is ignored.
    if (!held_) return 0;
    if (::GetCapture() == hwnd_) ::ReleaseCapture();
    // A release outside the button ends the press without a click.
    SetState(false, false, over);
    if (over) Application->Dispatch([this] { button_.UserClick(); });
    return 0;
  case WM_MOUSEMOVE:
    // During a press, leaving the button pops it up and coming back presses it in again.
    SetState(held_, over, over);
    break;
  case WM_MOUSELEAVE:
    // A leaving during a press keeps the held state; the release decides.
    if (!held_) SetState(false, false, false);
    break;
  case WM_SETFOCUS:
  // The focus frame appears or goes with the focus.
  case WM_KILLFOCUS:
    ::InvalidateRect(hwnd_, nullptr, FALSE);
    return 0;
  case WM_RBUTTONDOWN:
  case WM_RBUTTONUP:
  case WM_MBUTTONDOWN:
  case WM_MBUTTONUP:
    // Right and middle buttons are swallowed, so they neither press the button nor reach the form.
    return 0;
  default:
    break;
  }
  return PaneWindowPeer::Message(message, wParam, lParam);
}

}

std::unique_ptr<Peer> MakeSpeedButtonPeer(TSpeedButton& button) { return std::make_unique<SpeedButtonPeer>(button); }

}  // namespace platform::win32
