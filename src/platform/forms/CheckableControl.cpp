/*
 * The shared model of check-style controls: caption, alignment and checked state. A user click
 * asks the subclass for the new state through StateAfterClick and sets it. SetChecked stores the
 * state through StoreChecked, which notifies the peer, and then calls CheckedChanged, which fires
 * OnClick.
 */
#include "platform/forms/CheckableControl.h"

#include "platform/forms/Application.h"

namespace platform::forms {

TCheckableControl::TCheckableControl(TComponent* owner) : TWinControl(owner) {}

void TCheckableControl::SetCaption(const std::string& caption) {
  if (caption != caption_) {
    caption_ = caption;
    Changed(TChange::Text);
  }
}

void TCheckableControl::SetChecked(bool checked) {
  // Setting the same state again fires no OnClick, and neither does a click whose resulting state
  // equals the current one.
  if (checked == checked_) {
    return;
  }
  StoreChecked(checked);
  CheckedChanged();
}

void TCheckableControl::SetAlignment(TAlignment alignment) {
  if (alignment != alignment_) {
    alignment_ = alignment;
    Changed(TChange::Appearance);
  }
}

void TCheckableControl::UserClick() {
  Application->DispatchInput([this] {
    if (EnabledInTree()) {
      SetChecked(StateAfterClick());
    }
  });
}

void TCheckableControl::CheckedChanged() {
  if (OnClick) {
    OnClick(this);
  }
}

// Stores the state and notifies the peer without firing OnClick.
void TCheckableControl::StoreChecked(bool checked) {
  checked_ = checked;
  Changed(TChange::Checked);
}

}  // namespace platform::forms
