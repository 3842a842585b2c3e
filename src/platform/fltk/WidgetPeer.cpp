/*
 * Keeps an FLTK widget in step with its control. Changed handles the general properties here
 * (bounds, visibility, enabled state, hint, font and cursor), then passes every change, these
 * included, to the subclass's Apply. ApplyAll pushes all properties at once. The destructor
 * detaches the widget from its parent and deletes it.
 */
#include "platform/fltk/WidgetPeer.h"

#include <FL/Fl_Window.H>

#include "platform/fltk/FltkColor.h"
#include "platform/fltk/Fonts.h"
#include "platform/fltk/FormWindow.h"

namespace platform::fltk {

using platform::forms::TChange;
using platform::forms::TControl;
using platform::forms::TFont;
using platform::forms::TWinControl;
using platform::graphics::TPoint;

WidgetPeer::WidgetPeer(TControl& control, Fl_Widget* widget) : control_(control), widget_(widget) {}

WidgetPeer::~WidgetPeer() {
  // The child controls' peers delete their own widgets.
  if (auto* group = widget_->as_group(); group && holdsChildWidgets_)
    while (group->children() > 0) group->remove(group->child(group->children() - 1));
  // Detaching first leaves the parent no pointer to the deleted widget; redrawing the parent
  // clears the area the widget covered.
  if (Fl_Group* parent = widget_->parent()) {
    parent->remove(widget_);
    parent->redraw();
  }
  delete widget_;
}

WidgetPeer* PeerOf(const TControl& control) { return dynamic_cast<WidgetPeer*>(control.Peer()); }

void WidgetPeer::Changed(TChange change) {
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
  case TChange::Hint:
    ApplyHint();
    break;
  case TChange::Font:
    ApplyFont();
    break;
  case TChange::Cursor: {
    // A form's widget is a window itself; any other widget looks up the window that holds it. The
    // form window then works out the cursor again.
    Fl_Window* window = widget_->as_window() ? widget_->as_window() : widget_->window();
    if (auto* form = dynamic_cast<FormWindow*>(window)) form->UpdateCursor();
    break;
  }
  default:
    break;
  }
  // Every change reaches Apply, also those handled above, so a subclass can add to the general
  // handling.
  Apply(change);
}

void WidgetPeer::ApplyAll() {
  ApplyBounds();
  ApplyVisible();
  ApplyEnabled();
  ApplyHint();
  ApplyFont();
  // Font goes to Apply as well as to ApplyFont. Bounds, Visible, Enabled and Hint are not passed
  // to Apply here.
  for (TChange change : {TChange::Font, TChange::Text, TChange::Color, TChange::Cursor, TChange::Appearance, TChange::Picture,
                         TChange::Down, TChange::Checked, TChange::Items, TChange::ItemIndex, TChange::Scroll})
    Apply(change);
}

void WidgetPeer::RedrawArea() {
  if (Fl_Group* parent = widget_->parent())
    parent->redraw();
  else
    widget_->redraw();
}

void WidgetPeer::ApplyBounds() {
  const TPoint origin = control_.OriginInForm();
  // The resize and both redraws happen only when the geometry differs. Redrawing before and after
  // the resize repaints both the old and the new area.
  if (widget_->x() != origin.X || widget_->y() != origin.Y || widget_->w() != control_.Width() ||
      widget_->h() != control_.Height()) {
    RedrawArea();
    widget_->resize(origin.X, origin.Y, control_.Width(), control_.Height());
    RedrawArea();
  }
  // Each child control that has a peer is placed again from the model, recursively, whatever the
  // resize did to its widget.
  if (auto* container = dynamic_cast<TWinControl*>(&control_))
    for (int i = 0; i < container->ControlCount(); ++i)
      if (WidgetPeer* child = PeerOf(*container->Controls(i))) child->ApplyBounds();
}

void WidgetPeer::ApplyVisible() {
  // Compares against the widget's own flag, so a notification that changes nothing redraws
  // nothing.
  if (control_.Visible() == (widget_->visible() != 0)) return;
  if (control_.Visible())
    widget_->show();
  else
    widget_->hide();
  RedrawArea();
}

void WidgetPeer::ApplyEnabled() {
  if (control_.Enabled())
    widget_->activate();
  else
    widget_->deactivate();
  widget_->redraw();
}

void WidgetPeer::ApplyHint() {
  // The tooltip is cleared when the hint is empty or when ShowHint is off for the control or
  // through its parents.
  const bool shown = control_.ShowHint() && !control_.Hint().empty();
  widget_->copy_tooltip(shown ? control_.Hint().c_str() : nullptr);
}

void WidgetPeer::ApplyFont() {
  const TFont& font = *control_.Font();
  widget_->labelfont(SansFont(font.Bold()));
  // The model's font height is turned into an FLTK point size.
  widget_->labelsize(FontSizeForHeight(font.Height()));
  widget_->labelcolor(ToFlColor(font.Color()));
  widget_->redraw();
}

}  // namespace platform::fltk
