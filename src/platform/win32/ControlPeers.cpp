/*
 * Builds the Windows peers of the form controls. Panels and static texts get PaneWindowClass
 * windows that paint themselves; labels and bevels create no window here and paint onto their
 * parent through PaintOnParent; check boxes, radio buttons and buttons are system BUTTON windows.
 * Each peer holds a reference to its model, Apply answers the model's changes by restyling,
 * setting text or invalidating, and clicks reach the model through Application->Dispatch. The
 * classes sit in an unnamed namespace, so the Make functions at the end create them.
 */
#include "platform/win32/ControlPeers.h"

#include <algorithm>

#include "platform/forms/Application.h"
#include "platform/forms/Bevel.h"
#include "platform/forms/Button.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/Label.h"
#include "platform/forms/Panel.h"
#include "platform/forms/RadioButton.h"
#include "platform/forms/StaticText.h"
#include "platform/system/WideText.h"
#include "platform/win32/ClassicEdges.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/PaneWindow.h"
#include "platform/win32/TabOrder.h"
#include "platform/win32/TextDrawing.h"

namespace platform::win32 {

using platform::forms::Application;
using platform::forms::TBevel;
using platform::forms::TButton;
using platform::forms::TChange;
using platform::forms::TCheckableControl;
using platform::forms::TCheckBox;
using platform::forms::TLabel;
using platform::forms::TPanel;
using platform::forms::TRadioButton;
using platform::forms::TStaticText;
using enum platform::forms::TAlignment;

namespace {

// Takes UTF-8 and sets the text through the wide API, so any character survives.
void SetWindowText(HWND hwnd, const std::string& text) {
  ::SetWindowTextW(hwnd, platform::system::WideOfUtf8(text).c_str());
}

class PanelPeer : public PaneWindowPeer {
public:
  // WS_CLIPCHILDREN keeps the panel's own painting off the children it hosts; ChildHost gives this
  // window as their host.
  explicit PanelPeer(TPanel& panel) : PaneWindowPeer(panel), panel_(panel) {
    CreateChild(PaneWindowClass, WS_CLIPCHILDREN);
  }
  HWND ChildHost() const override { return hwnd_; }

protected:
  void Apply(TChange change) override {
    // Only these changes repaint, and FALSE asks for no erase first.
    if (change == TChange::Appearance || change == TChange::Text || change == TChange::Color)
      ::InvalidateRect(hwnd_, nullptr, FALSE);
  }
  // Each layer shrinks area: outer bevel, then BorderWidth one-pixel frames in the panel's colour,
  // then inner bevel; children and the caption, on one line centred vertically, get what is left.
  // With a bevel width of 1 on both sides and a border of 2, that is 4 pixels in on every side.
  void Paint(HDC dc, const RECT&) override {
    RECT area{};
    ::GetClientRect(hwnd_, &area);
    DrawPanelBevel(dc, area, panel_.BevelOuter(), panel_.BevelWidth());
    for (int i = 0; i < panel_.BorderWidth(); ++i) {
      ::FrameRect(dc, &area, BrushFor(panel_.Color()));
      ::InflateRect(&area, -1, -1);
    }
    DrawPanelBevel(dc, area, panel_.BevelInner(), panel_.BevelWidth());
    PaintChildren(dc, area, panel_.Color());
    DrawTextIn(dc, panel_.Caption(), area, TextFormatOf(panel_.Alignment()) | DT_VCENTER | DT_SINGLELINE,
               *panel_.Font(), panel_.EnabledInTree());
  }

private:
  TPanel& panel_;
};

class StaticTextPeer : public PaneWindowPeer {
public:
  explicit StaticTextPeer(TStaticText& text) : PaneWindowPeer(text), text_(text) { CreateChild(PaneWindowClass, 0); }

protected:
  void Apply(TChange change) override {
    // Font changes repaint here too, since this window draws the text itself.
    if (change == TChange::Text || change == TChange::Appearance || change == TChange::Color ||
        change == TChange::Font)
      ::InvalidateRect(hwnd_, nullptr, FALSE);
  }
  // The whole client area is filled first, so the border and the text are drawn over the model's
  // colour.
  void Paint(HDC dc, const RECT&) override {
    RECT area{};
    ::GetClientRect(hwnd_, &area);
    ::FillRect(dc, &area, BrushFor(text_.Color()));
    DrawStaticBorder(dc, area, text_.BorderStyle());
    DrawFittedText(dc, text_.Caption(), area, TextFormatOf(text_.Alignment()), *text_.Font(), text_.EnabledInTree());
  }

private:
  TStaticText& text_;
};

// A label sizes itself to its caption, as the old platform's labels did, so a caption that this
// font sets wider than the designed one is not cut.
class LabelPeer : public Peer {
public:
  explicit LabelPeer(TLabel& label) : Peer(label), label_(label) {}
  void PaintOnParent(HDC dc) override {
    const RECT area = AreaInParent();
    ::FillRect(dc, &area, BrushFor(label_.Color()));
    DrawTextIn(dc, label_.Caption(), area, TextFormatOf(label_.Alignment()) | DT_TOP, *label_.Font(),
               label_.EnabledInTree());
  }
  RECT AreaInParent() const override {
    RECT area = Peer::AreaInParent();
    // With left 10, right 40 and a caption 50 pixels wide, right becomes max(40, 62) = 62; a wider
    // designed area is kept.
    area.right = std::max(area.right, LONG(area.left + TextWidth(label_.Caption(), *label_.Font()) + 2));
    return area;
  }

protected:
  void Apply(TChange change) override {
    // Text and Font change the width AreaInParent gives, so the bounds are applied again; every
    // change invalidates the area.
    if (change == TChange::Text || change == TChange::Font) ApplyBounds();
    InvalidateArea();
  }

private:
  TLabel& label_;
};

class BevelPeer : public Peer {
public:
  explicit BevelPeer(TBevel& bevel) : Peer(bevel), bevel_(bevel) {}
  void PaintOnParent(HDC dc) override { DrawBevelShape(dc, AreaInParent(), bevel_.Shape(), bevel_.Style()); }

protected:
  void Apply(TChange change) override {
    // Only the shape or style changes what is drawn.
    if (change == TChange::Appearance) InvalidateArea();
  }

private:
  TBevel& bevel_;
};

// Radio buttons and check boxes are the system's buttons; their state is the model's, so the
// system never checks them by itself.
class CheckPeer : public Peer {
public:
  CheckPeer(TCheckableControl& control, DWORD kind) : Peer(control), check_(control), kind_(kind) {
    // kind is BS_RADIOBUTTON or BS_CHECKBOX, the non-automatic styles, and is kept so Apply can
    // rebuild the style.
    CreateChild(L"BUTTON", kind | WS_TABSTOP);
  }
  LRESULT Notified(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
      // Dropped while GivingFocus() holds; otherwise UserClick runs through Application->Dispatch,
      // and the state it sets is shown by Apply on TChange::Checked.
      if (!GivingFocus()) Application->Dispatch([this] { check_.UserClick(); });
      return 0;
    }
    // The text and face take the model's colours, and the returned brush paints the background.
    if (message == WM_CTLCOLORSTATIC || message == WM_CTLCOLORBTN) {
      auto dc = reinterpret_cast<HDC>(wParam);
      ::SetTextColor(dc, COLORREF(check_.Font()->Color()));
      ::SetBkColor(dc, COLORREF(check_.Color()));
      return reinterpret_cast<LRESULT>(BrushFor(check_.Color()));
    }
    return Peer::Notified(message, wParam, lParam);
  }
  // Space stays with the system button, Return clicks it as the mouse would, and every other key
  // goes to the form.
  KeyUse KeyDown(int key) override {
    if (key == VK_SPACE) return KeyUse::Native;
    if (key != VK_RETURN) return KeyUse::Form;
    ::SendMessageW(hwnd_, BM_CLICK, 0, 0);
    return KeyUse::Done;
  }

protected:
  void Apply(TChange change) override {
    if (change == TChange::Text) SetWindowText(hwnd_, check_.Caption());
    if (change == TChange::Checked) {
      ::SendMessageW(hwnd_, BM_SETCHECK, check_.Checked() ? BST_CHECKED : BST_UNCHECKED, 0);
      // The system keeps only a checked radio button among the Tab stops; every one is here.
      ::SetWindowLongPtrW(hwnd_, GWL_STYLE, ::GetWindowLongPtrW(hwnd_, GWL_STYLE) | WS_TABSTOP);
    }
    if (change == TChange::Appearance) {
      // The style is rebuilt from the model, keeping only WS_VISIBLE and WS_DISABLED from the
      // window; BS_LEFTTEXT puts the caption left of the box for taLeftJustify.
      const DWORD style = kind_ | WS_TABSTOP | WS_CHILD | WS_CLIPSIBLINGS | (check_.Alignment() == taLeftJustify ? BS_LEFTTEXT : 0);
      ::SetWindowLongPtrW(hwnd_, GWL_STYLE, LONG_PTR(style | (::GetWindowLongPtrW(hwnd_, GWL_STYLE) & (WS_VISIBLE | WS_DISABLED))));
      ::InvalidateRect(hwnd_, nullptr, TRUE);
    }
    // TRUE erases, so the brush from the next WM_CTLCOLOR message repaints the whole face.
    if (change == TChange::Color) ::InvalidateRect(hwnd_, nullptr, TRUE);
  }

private:
  TCheckableControl& check_;
  DWORD kind_;
};

class ButtonPeer : public Peer {
public:
  explicit ButtonPeer(TButton& button) : Peer(button), button_(button) {
    CreateChild(L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP);
  }
  LRESULT Notified(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
      // Unlike CheckPeer, this passes every click to the model.
      Application->Dispatch([this] { button_.UserClick(); });
      return 0;
    }
    return Peer::Notified(message, wParam, lParam);
  }
  KeyUse KeyDown(int key) override {
    if (key == VK_SPACE) return KeyUse::Native;
    if (key != VK_RETURN) return KeyUse::Form;
    ::SendMessageW(hwnd_, BM_CLICK, 0, 0);
    return KeyUse::Done;
  }

protected:
  void Apply(TChange change) override {
    if (change == TChange::Text) SetWindowText(hwnd_, button_.Caption());
  }

private:
  TButton& button_;
};

}

// Each peer is owned by the returned pointer and holds a reference to its model, which must
// outlive it.
std::unique_ptr<Peer> MakePanelPeer(TPanel& panel) { return std::make_unique<PanelPeer>(panel); }
std::unique_ptr<Peer> MakeStaticTextPeer(TStaticText& text) { return std::make_unique<StaticTextPeer>(text); }
std::unique_ptr<Peer> MakeLabelPeer(TLabel& label) { return std::make_unique<LabelPeer>(label); }
std::unique_ptr<Peer> MakeBevelPeer(TBevel& bevel) { return std::make_unique<BevelPeer>(bevel); }
std::unique_ptr<Peer> MakeRadioButtonPeer(TRadioButton& button) {
  // Radio buttons and check boxes share CheckPeer and differ only in the button style.
  return std::make_unique<CheckPeer>(button, BS_RADIOBUTTON);
}
std::unique_ptr<Peer> MakeCheckBoxPeer(TCheckBox& box) { return std::make_unique<CheckPeer>(box, BS_CHECKBOX); }
std::unique_ptr<Peer> MakeButtonPeer(TButton& button) { return std::make_unique<ButtonPeer>(button); }

}  // namespace platform::win32
