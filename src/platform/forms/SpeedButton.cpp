/*
 * Speed buttons under one parent that share a non-zero group index act as a group: when one goes
 * down, the setters raise the others, and a button with group index 0 is never held down. SetDown,
 * SetGroupIndex and SetAllowAllUp visit the siblings to keep this. A user click toggles a grouped
 * button through SetDown, then runs OnClick.
 */
#include "platform/forms/SpeedButton.h"

#include "platform/forms/Application.h"

namespace platform::forms {

using platform::graphics::TBitmap;

namespace {
// Calls visit for every other speed button of button's parent that shares its group index.
template <class Visit>
void ForEachInGroup(TSpeedButton* button, Visit visit) {
  TWinControl* parent = button->Parent();
  // Without a parent, or with group index 0, there is no group to visit.
  if (parent == nullptr || button->GroupIndex() == 0) {
    return;
  }
  for (int i = 0; i < parent->ControlCount(); ++i) {
    // Controls that are not speed buttons are skipped.
    auto* other = dynamic_cast<TSpeedButton*>(parent->Controls(i));
    if (other != nullptr && other != button && other->GroupIndex() == button->GroupIndex()) {
      visit(other);
    }
  }
}
}  // namespace

TSpeedButton::TSpeedButton(TComponent* owner) : TControl(owner) {}

void TSpeedButton::SetCaption(const std::string& caption) {
  if (caption != caption_) {
    caption_ = caption;
    Changed(TChange::Text);
  }
}

void TSpeedButton::SetDown(bool down) {
  if (groupIndex_ == 0) {
    down = false;
  }
  // A down button can be raised only when AllowAllUp is set, so clicking the down button of a
  // group without it leaves that button down.
  if (down == down_ || (down_ && !allowAllUp_)) {
    return;
  }
  down_ = down;
  Changed(TChange::Down);
  if (down_) {
    // Siblings are raised directly rather than through SetDown, which would refuse to raise a down
    // button without AllowAllUp.
    ForEachInGroup(this, [](TSpeedButton* other) {
      if (other->down_) {
        other->down_ = false;
        other->Changed(TChange::Down);
      }
    });
  }
}

void TSpeedButton::SetGroupIndex(int groupIndex) {
  if (groupIndex == groupIndex_) {
    return;
  }
  groupIndex_ = groupIndex;
  if (down_) {
    // Moving to group 0 raises the button, as SetDown would.
    if (groupIndex_ == 0) {
      down_ = false;
      Changed(TChange::Down);
    } else {
      // A down button joining a group raises any button already down there.
      ForEachInGroup(this, [](TSpeedButton* other) {
        if (other->down_) {
          other->down_ = false;
          other->Changed(TChange::Down);
        }
      });
    }
  }
}

void TSpeedButton::SetAllowAllUp(bool allowAllUp) {
  allowAllUp_ = allowAllUp;
  // AllowAllUp is copied to the whole group, so its members share one setting.
  ForEachInGroup(this, [allowAllUp](TSpeedButton* other) { other->allowAllUp_ = allowAllUp; });
}

void TSpeedButton::SetFlat(bool flat) {
  if (flat != flat_) {
    flat_ = flat;
    Changed(TChange::Appearance);
  }
}

void TSpeedButton::SetGlyph(const TBitmap& glyph) {
  // A glyph has no equality check, so every call marks the appearance changed.
  glyph_ = glyph;
  Changed(TChange::Appearance);
}

void TSpeedButton::SetSpacing(int spacing) {
  if (spacing != spacing_) {
    spacing_ = spacing;
    Changed(TChange::Appearance);
  }
}

void TSpeedButton::UserClick() {
  Application->DispatchInput([this] {
    if (!EnabledInTree()) {
      return;
    }
    // Only grouped buttons toggle; OnClick runs either way.
    if (groupIndex_ != 0) {
      SetDown(!down_);
    }
    if (OnClick) {
      OnClick(this);
    }
  });
}

}  // namespace platform::forms
