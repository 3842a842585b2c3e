/*
 * A button's model: a caption that notifies the peer when it changes, and a user click that
 * reaches OnClick only through DispatchInput.
 */
#include "platform/forms/Button.h"

#include "platform/forms/Application.h"

namespace platform::forms {

TButton::TButton(TComponent* owner) : TWinControl(owner) {}

void TButton::SetCaption(const std::string& caption) {
  if (caption != caption_) {
    caption_ = caption;
    Changed(TChange::Text);
  }
}

void TButton::UserClick() {
  Application->DispatchInput([this] {
    // The enabled check runs when the click is dispatched and covers the whole parent chain, so a
    // button in a disabled container ignores clicks.
    if (EnabledInTree() && OnClick) {
      OnClick(this);
    }
  });
}

}  // namespace platform::forms
