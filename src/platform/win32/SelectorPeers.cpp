// The combo box and the scroll bar: system controls whose choice goes to the model.

#include <algorithm>

#include "platform/forms/Application.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/ScrollBar.h"
#include "platform/system/WideText.h"
#include "platform/win32/ControlPeers.h"
#include "platform/win32/Fonts.h"

namespace platform::win32 {

using platform::forms::Application;
using platform::forms::TChange;
using platform::forms::TComboBox;
using platform::forms::TScrollBar;
using enum platform::forms::TScrollBarKind;

namespace {

// The drop-down list's room below the box; the window's height counts it.
constexpr int ListHeight = 200;
// The box is the item's height with the system's frame around it.
constexpr int BoxFrame = 6;

// The drop-down list's peer: the user's choice goes to the model through UserSelect, and the
// model's items and index come back through Apply.
class ComboBoxPeer : public Peer {
public:
  explicit ComboBoxPeer(TComboBox& box) : Peer(box), box_(box) {
    // CBS_DROPDOWNLIST allows choosing from the list only; no text can be typed.
    CreateChild(L"COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP);
  }
  LRESULT Notified(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_COMMAND && HIWORD(wParam) == CBN_SELCHANGE) {
      const int index = int(::SendMessageW(hwnd_, CB_GETCURSEL, 0, 0));
      // The index is read now and captured, so the dispatched call sees the choice that raised
      // this notification.
      Application->Dispatch([this, index] { box_.UserSelect(index); });
      return 0;
    }
    return Peer::Notified(message, wParam, lParam);
  }
  // The list takes every key while it is open; closed, Space and F4 open it.
  KeyUse KeyDown(int key) override {
    // While the list is open, the system handles every key, including those that close it.
    if (::SendMessageW(hwnd_, CB_GETDROPPEDSTATE, 0, 0)) return KeyUse::Native;
    if (key == VK_F4) return KeyUse::Native;
    if (key != VK_SPACE) return KeyUse::Form;
    ::SendMessageW(hwnd_, CB_SHOWDROPDOWN, TRUE, 0);
    return KeyUse::Done;
  }

protected:
  RECT AreaInParent() const override {
    RECT area = Peer::AreaInParent();
    // The window's height includes the dropped list: a box 21 high gets a window 221 high.
    area.bottom += ListHeight;
    return area;
  }
  void Apply(TChange change) override {
    if (change == TChange::Items) {
      ::SendMessageW(hwnd_, CB_RESETCONTENT, 0, 0);
      for (const std::string& item : box_.Items())
        ::SendMessageW(hwnd_, CB_ADDSTRING, 0, LPARAM(platform::system::WideOfUtf8(item).c_str()));
    }
    if (change == TChange::Items || change == TChange::ItemIndex) {
      const int index = box_.ItemIndex();
      ::SendMessageW(hwnd_, CB_SETCURSEL, index >= 0 && index < int(box_.Items().size()) ? WPARAM(index) : WPARAM(-1), 0);
    }
    if (change == TChange::Font || change == TChange::Bounds || change == TChange::Appearance)
      ::SendMessageW(hwnd_, CB_SETITEMHEIGHT, WPARAM(-1), std::max(box_.Height() - BoxFrame, 1));
  }

private:
  TComboBox& box_;
};

// The scroll bar's peer: user scrolling becomes a new position for the model, and the thumb is set
// from the model's values.
class ScrollBarPeer : public Peer {
public:
  explicit ScrollBarPeer(TScrollBar& bar) : Peer(bar), bar_(bar) {
    CreateChild(L"SCROLLBAR", bar.Kind() == sbHorizontal ? SBS_HORZ : SBS_VERT);
  }
  LRESULT Notified(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message != WM_HSCROLL && message != WM_VSCROLL) return Peer::Notified(message, wParam, lParam);
    const int position = PositionAfter(LOWORD(wParam));
    // Only a real change reaches the model.
    if (position != bar_.Position()) Application->Dispatch([this, position] { bar_.UserSetPosition(position); });
    // Apply redraws from the model's current position, which the dispatched call has not changed
    // yet.
    Apply(TChange::Scroll);
    return 0;
  }

protected:
  void Apply(TChange change) override {
    if (change == TChange::Appearance) {
      // SBS_HORZ is zero and SBS_VERT a single bit, so clearing that bit and adding the kind's
      // style switches the orientation.
      const LONG_PTR style = ::GetWindowLongPtrW(hwnd_, GWL_STYLE) & ~LONG_PTR(SBS_VERT);
      ::SetWindowLongPtrW(hwnd_, GWL_STYLE, style | (bar_.Kind() == sbHorizontal ? SBS_HORZ : SBS_VERT));
    }
    if (change != TChange::Scroll && change != TChange::Appearance) return;
    // Positions run from Min to Max; the thumb is PageSize long (at least one step).
    const int page = std::max(bar_.PageSize(), 1);
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    // SIF_DISABLENOSCROLL disables the bar rather than hiding it when the range is no larger than
    // the page.
    info.fMask = SIF_ALL | SIF_DISABLENOSCROLL;
    info.nMin = bar_.Min();
    // The system's range includes the page, so Max is widened by page - 1 for the thumb to reach
    // Max. Min 0, Max 100 and PageSize 10 give nMax 109, whose last position is 109 - 10 + 1 =
    // 100.
    info.nMax = bar_.Max() + page - 1;
    info.nPage = UINT(page);
    info.nPos = bar_.Position();
    ::SetScrollInfo(hwnd_, SB_CTL, &info, TRUE);
  }

private:
  int PositionAfter(int code) const {
    // Steps below 1 count as 1, so a line or page click moves by at least one.
    const int small = std::max(bar_.SmallChange(), 1);
    const int large = std::max(bar_.LargeChange(), 1);
    switch (code) {
    // SB_LINELEFT equals SB_LINEUP, and likewise for the other codes, so these cases serve both
    // kinds.
    case SB_LINELEFT:
      return bar_.Position() - small;
    case SB_LINERIGHT:
      return bar_.Position() + small;
    case SB_PAGELEFT:
      return bar_.Position() - large;
    case SB_PAGERIGHT:
      return bar_.Position() + large;
    case SB_LEFT:
      return bar_.Min();
    case SB_RIGHT:
      return bar_.Max();
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
      SCROLLINFO info{};
      info.cbSize = sizeof(info);
      info.fMask = SIF_TRACKPOS;
      ::GetScrollInfo(hwnd_, SB_CTL, &info);
      // nTrackPos is where the thumb is being dragged; the bar's nPos does not follow it until it
      // is set.
      return info.nTrackPos;
    }
    default:
      // Other codes, such as SB_ENDSCROLL, give the current position, so nothing is dispatched.
      return bar_.Position();
    }
  }

  TScrollBar& bar_;
};

}

std::unique_ptr<Peer> MakeComboBoxPeer(TComboBox& box) { return std::make_unique<ComboBoxPeer>(box); }
std::unique_ptr<Peer> MakeScrollBarPeer(TScrollBar& bar) { return std::make_unique<ScrollBarPeer>(bar); }

}  // namespace platform::win32
