/*
 * Builds a window's keyboard tab order and moves the focus along it. Collect walks the window's
 * children depth first, goes into PanelWidget containers and gathers the focusable widgets inside
 * them. TabOrder sorts that list by top edge, then cuts it into rows and sorts each row left to
 * right. MoveFocus builds the order again on every call and steps on from the widget that holds
 * the focus.
 */
#include "platform/fltk/TabOrder.h"

#include <FL/Fl.H>

#include <algorithm>

#include "platform/fltk/PanelWidget.h"

namespace platform::fltk {

namespace {

// A hidden or inactive child is skipped along with everything inside it. A panel never enters the
// list itself; only its focusable descendants do.
void Collect(Fl_Group& group, std::vector<Fl_Widget*>& widgets) {
  for (int i = 0; i < group.children(); ++i) {
    Fl_Widget* child = group.child(i);
    if (!child->visible() || !child->active()) continue;
    if (auto* panel = dynamic_cast<PanelWidget*>(child))
      Collect(*panel, widgets);
    else if (child->visible_focus())
      widgets.push_back(child);
  }
}

}

std::vector<Fl_Widget*> TabOrder(Fl_Group& window) {
  std::vector<Fl_Widget*> widgets;
  Collect(window, widgets);
  // The sort is stable, so widgets with equal tops keep their tree order.
  std::stable_sort(widgets.begin(), widgets.end(), [](const Fl_Widget* a, const Fl_Widget* b) { return a->y() < b->y(); });
  for (auto row = widgets.begin(); row != widgets.end();) {
    const int top = (*row)->y();
    const int bottom = top + (*row)->h();
    // A row ends at the first later widget whose vertical middle is at or below the bottom of the
    // row's first widget. Example: a first widget at y=10, h=20 has its bottom at 30. A widget at
    // y=12, h=30 has its middle at 27 and joins the row; one at y=20, h=24 has its middle at 32
    // and starts the next row.
    const auto end =
        std::find_if(row + 1, widgets.end(), [bottom](const Fl_Widget* w) { return w->y() + w->h() / 2 >= bottom; });
    std::stable_sort(row, end, [](const Fl_Widget* a, const Fl_Widget* b) { return a->x() < b->x(); });
    row = end;
  }
  return widgets;
}

bool MoveFocus(Fl_Group& window, bool backward) {
  std::vector<Fl_Widget*> order = TabOrder(window);
  if (backward) std::reverse(order.begin(), order.end());
  const auto focused =
      std::find_if(order.begin(), order.end(), [](const Fl_Widget* w) { return w->contains(Fl::focus()); });
  // With nothing focused the search starts at index 0; otherwise it starts just after the focused
  // widget and wraps round through the modulo below.
  const std::size_t start = focused == order.end() ? 0 : std::size_t(focused - order.begin()) + 1;
  for (std::size_t i = 0; i < order.size(); ++i) {
    Fl_Widget* next = order[(start + i) % order.size()];
    // After a full round the search reaches the widget that already has the focus, and returns
    // true instead of looping.
    if (next->contains(Fl::focus())) return true;
    if (next->take_focus()) return true;
  }
  return false;
}

}  // namespace platform::fltk
