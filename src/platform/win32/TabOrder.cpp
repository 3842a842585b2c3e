/*
 * Collects a form's tab stops with their places, sorts them into reading order and moves the
 * keyboard along that order. GiveFocus raises a flag around its SetFocus call, and GivingFocus
 * reports that flag while the call runs.
 */
#include "platform/win32/TabOrder.h"

#include <algorithm>

#include "platform/win32/Peer.h"

namespace platform::win32 {

namespace {

struct Stop {
  HWND Window;
  RECT Area;  // in the form's client area
};

// The control's place as the model has it: a system control's window may differ (a combo box
// sizes itself to its font).
RECT AreaOf(HWND window) {
  if (const Peer* peer = PeerOfWindow(window)) {
    const platform::forms::TControl& control = peer->Control();
    const platform::forms::TPoint origin = control.OriginInForm();
    return {origin.X, origin.Y, origin.X + control.Width(), origin.Y + control.Height()};
  }
  RECT area{};
  ::GetWindowRect(window, &area);
  return area;
}

// EnumChildWindows calls this for each descendant at any depth, and returning TRUE keeps the
// enumeration going.
BOOL CALLBACK CollectStop(HWND window, LPARAM data) {
  const LONG_PTR style = ::GetWindowLongPtrW(window, GWL_STYLE);
  if ((style & WS_TABSTOP) && ::IsWindowVisible(window) && ::IsWindowEnabled(window)) {
    reinterpret_cast<std::vector<Stop>*>(data)->push_back({window, AreaOf(window)});
  }
  return TRUE;
}

}

std::vector<HWND> TabOrder(HWND form) {
  std::vector<Stop> stops;
  ::EnumChildWindows(form, CollectStop, reinterpret_cast<LPARAM>(&stops));
  // The sort is stable, so stops with equal tops keep the order the enumeration gave them.
  std::stable_sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) { return a.Area.top < b.Area.top; });
  for (auto row = stops.begin(); row != stops.end();) {
    const LONG bottom = row->Area.bottom;
    // A row ends at the first later stop whose middle reaches the bottom of the row's first stop.
    // With a first stop from 10 to 30, one from 12 to 40 (middle 26) joins the row, and one from
    // 28 to 50 (middle 39) begins the next row.
    const auto end = std::find_if(row + 1, stops.end(),
                                  [bottom](const Stop& s) { return (s.Area.top + s.Area.bottom) / 2 >= bottom; });
    std::stable_sort(row, end, [](const Stop& a, const Stop& b) { return a.Area.left < b.Area.left; });
    row = end;
  }
  std::vector<HWND> order;
  for (const Stop& stop : stops) order.push_back(stop.Window);
  return order;
}

bool MoveFocus(HWND form, bool backward) {
  std::vector<HWND> order = TabOrder(form);
  if (order.empty()) return false;
  if (backward) std::reverse(order.begin(), order.end());
  HWND focus = ::GetFocus();
  // IsChild lets focus inside a stop's own child window count as that stop. With three stops and
  // index 2 focused, the next one is (2 + 1) % 3 = 0.
  const auto focused = std::find_if(order.begin(), order.end(),
                                    [focus](HWND w) { return focus && (w == focus || ::IsChild(w, focus)); });
  const std::size_t next = focused == order.end() ? 0 : (std::size_t(focused - order.begin()) + 1) % order.size();
  GiveFocus(order[next]);
  return true;
}

namespace {
bool givingFocus = false;
}

void GiveFocus(HWND window) {
  givingFocus = true;
  ::SetFocus(window);
  givingFocus = false;
}

bool GivingFocus() { return givingFocus; }

}  // namespace platform::win32
