/*
 * The base control model: position and size relative to the parent, visibility, enabled state,
 * hint, font, colour and cursor. Each setter stores the value and sends one TChange to the peer,
 * but only when the value differs. The parent is told through ChildChanged when a child's bounds,
 * alignment or visibility change. Mouse events come in from the backend and run through the
 * Application's dispatch, which also tracks the capture and the pointer.
 */
#include "platform/forms/Control.h"

#include <algorithm>

#include "platform/forms/Application.h"
#include "platform/forms/Form.h"

namespace platform::forms {

using platform::graphics::TColor;

TControl::TControl(TComponent* owner) : TComponent(owner) {}

TControl::~TControl() {
  // The Application's capture and pointer are cleared first, so neither points at a destroyed
  // control.
  Application->ForgetControl(this);
  if (parent_ != nullptr) {
    parent_->RemoveChild(this);
    parent_ = nullptr;
  }
  peer_.reset();
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) {
    return;
  }
  // The old peer is dropped before reparenting; the backend attaches a new one in ControlAdded.
  peer_.reset();
  if (parent_ != nullptr) {
    parent_->RemoveChild(this);
  }
  parent_ = parent;
  if (parent_ == nullptr) {
    return;
  }
  if (parentFont_) {
    FollowParentFont();
  }
  parent_->AddChild(this);
  TForm* form = ParentForm();
  // Only a form that has already been announced gets ControlAdded; before that, FormCreated
  // attaches peers for all its controls.
  if (form != nullptr && form->announced_) {
    Application->Backend().ControlAdded(*this);
  }
}

TForm* TControl::ParentForm() const {
  for (const TControl* control = this; control != nullptr; control = control->parent_) {
    if (auto* form = dynamic_cast<const TForm*>(control)) {
      return const_cast<TForm*>(form);
    }
  }
  return nullptr;
}

void TControl::SetBounds(int left, int top, int width, int height) {
  // Negative sizes become 0; for example SetBounds(5, 5, -10, 20) stores a width of 0.
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (left == left_ && top == top_ && width == width_ && height == height_) {
    return;
  }
  const int oldWidth = width_;
  const int oldHeight = height_;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  // The peer sees the new bounds before BoundsChanged (which gets the old size) and before the
  // parent is told.
  Changed(TChange::Bounds);
  BoundsChanged(oldWidth, oldHeight);
  if (parent_ != nullptr) {
    parent_->ChildChanged(this);
  }
}

TPoint TControl::OriginInForm() const {
  TPoint origin;
  // Adds up the offsets up to the form, leaving the form's own out, so the result is in client
  // coordinates. Example: a button at (8,4) in a panel at (10,20) gives (18,24). A control without
  // a parent gives (0,0).
  for (const TControl* control = this; control->parent_ != nullptr; control = control->parent_) {
    if (dynamic_cast<const TForm*>(control) != nullptr) {
      break;
    }
    origin.X += control->left_;
    origin.Y += control->top_;
  }
  return origin;
}

void TControl::SetAlign(TAlign align) {
  if (align == align_) {
    return;
  }
  align_ = align;
  if (parent_ != nullptr) {
    parent_->ChildChanged(this);
  }
}

void TControl::SetVisible(bool visible) {
  if (visible == visible_) {
    return;
  }
  visible_ = visible;
  Changed(TChange::Visible);
  if (parent_ != nullptr) {
    parent_->ChildChanged(this);
  }
}

// Showing needs every ancestor to be visible as well, unlike Visible, which is the control's own
// flag.
bool TControl::Showing() const {
  for (const TControl* control = this; control != nullptr; control = control->parent_) {
    if (!control->visible_) {
      return false;
    }
  }
  return true;
}

void TControl::SetEnabled(bool enabled) {
  if (enabled != enabled_) {
    enabled_ = enabled;
    Changed(TChange::Enabled);
  }
}

bool TControl::EnabledInTree() const {
  for (const TControl* control = this; control != nullptr; control = control->parent_) {
    if (!control->enabled_) {
      return false;
    }
  }
  return true;
}

void TControl::SetHint(const std::string& hint) {
  if (hint != hint_) {
    hint_ = hint;
    Changed(TChange::Hint);
  }
}

bool TControl::ShowHint() const {
  // With ParentShowHint set, the value comes from the nearest ancestor that has it cleared; a
  // control without a parent uses its own flag.
  if (parentShowHint_ && parent_ != nullptr) {
    return parent_->ShowHint();
  }
  return showHint_;
}

namespace {
// Tells control and every descendant that follows its parent's hint setting.
void HintSettingChanged(TControl* control, void (*notify)(TControl*)) {
  // Recurses only into children that follow their parent's setting; a child with a setting of its
  // own stops its whole subtree.
  notify(control);
  if (auto* container = dynamic_cast<TWinControl*>(control)) {
    for (int i = 0; i < container->ControlCount(); ++i) {
      TControl* child = container->Controls(i);
      if (child->ParentShowHint()) {
        HintSettingChanged(child, notify);
      }
    }
  }
}
}  // namespace

void TControl::SetShowHint(bool showHint) {
  // Setting ShowHint also stops following the parent. Notifications go out only when the resulting
  // value changes.
  const bool before = ShowHint();
  showHint_ = showHint;
  parentShowHint_ = false;
  if (ShowHint() != before) {
    HintSettingChanged(this, [](TControl* c) { c->Changed(TChange::Hint); });
  }
}

void TControl::SetParentShowHint(bool parentShowHint) {
  const bool before = ShowHint();
  parentShowHint_ = parentShowHint;
  if (ShowHint() != before) {
    HintSettingChanged(this, [](TControl* c) { c->Changed(TChange::Hint); });
  }
}

void TControl::SetParentFont(bool parentFont) {
  if (parentFont == parentFont_) {
    return;
  }
  parentFont_ = parentFont;
  if (parentFont_) {
    FollowParentFont();
  }
}

void TControl::FontSetByUser() {
  // A font set in code stops following the parent's font.
  parentFont_ = false;
  FontChanged();
}

void TControl::FollowParentFont() {
  // Does nothing when there is no parent or the fonts already match, so no Font notification is
  // sent.
  if (parent_ == nullptr || font_.SameAs(parent_->font_)) {
    return;
  }
  font_.CopyValues(parent_->font_);
  FontChanged();
}

void TControl::FontChanged() { Changed(TChange::Font); }

void TControl::SetColor(TColor color) {
  if (color != color_) {
    color_ = color;
    Changed(TChange::Color);
  }
}

void TControl::SetCursor(TCursor cursor) {
  if (cursor != cursor_) {
    cursor_ = cursor;
    Changed(TChange::Cursor);
  }
}

void TControl::MouseDown(int x, int y, TMouseButton button) {
  // The capture is taken inside the dispatch, so a press on a disabled control, or while a dialog
  // is open, captures nothing.
  Application->DispatchInput([&] {
    if (!EnabledInTree()) {
      return;
    }
    Application->PressButton(this, button);
    if (OnMouseDown) {
      OnMouseDown(this, button, Application->MouseButtons(), x, y);
    }
  });
}

void TControl::MouseMove(int x, int y) {
  // The pointer is tracked even while a dialog blocks input, so the control the pointer left still
  // gets MouseLeave.
  Application->PointerOver(this);
  Application->DispatchInput([&] {
    if (EnabledInTree() && OnMouseMove) {
      OnMouseMove(this, Application->MouseButtons(), x, y);
    }
  });
}

void TControl::MouseLeave() {
  // Uses Dispatch, not DispatchInput, so the leave runs even while a dialog is open.
  Application->Dispatch([&] {
    if (OnMouseLeave) OnMouseLeave(this);
  });
}

void TControl::MouseUp(int x, int y, TMouseButton button) {
  // The button is released even while a dialog holds the input, so no capture outlives it.
  Application->Dispatch([&] {
    Application->ReleaseButton(button);
    // The release is recorded first; only the handler is skipped while a dialog is open.
    if (EnabledInTree() && OnMouseUp && !Application->ModalOpen()) {
      OnMouseUp(this, button, Application->MouseButtons(), x, y);
    }
  });
}

void TControl::SetPeer(std::unique_ptr<TControlPeer> peer) { peer_ = std::move(peer); }

void TControl::Changed(TChange change) {
  // Without a peer, a change stays in the model alone.
  if (peer_ != nullptr) {
    peer_->Changed(change);
  }
}

// Does nothing by default; it is a hook for subclasses that react to a resize.
void TControl::BoundsChanged(int, int) {}

}  // namespace platform::forms
