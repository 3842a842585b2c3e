/*
 * A user click on a menu item runs OnClick inside Application's input dispatch, and only for an
 * enabled item that is not a separator.
 */
#include "platform/forms/Menus.h"

#include "platform/forms/Application.h"

namespace platform::forms {

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner) {}

void TMenuItem::UserClick() {
  Application->DispatchInput([this] {
    if (enabled_ && !IsSeparator() && OnClick) {
      OnClick(this);
    }
  });
}

TPopupMenu::TPopupMenu(TComponent* owner) : TComponent(owner) {}

}  // namespace platform::forms
