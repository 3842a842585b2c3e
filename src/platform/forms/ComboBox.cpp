/*
 * A combo box's model: a list of strings, a selected index (-1 for none) and appearance settings,
 * each change reported to the peer. Only UserSelect fires OnChange; SetItemIndex called from code
 * does not.
 */
#include "platform/forms/ComboBox.h"

#include "platform/forms/Application.h"

namespace platform::forms {

using platform::graphics::clWindow;

TComboBox::TComboBox(TComponent* owner) : TWinControl(owner) { SetDefaultColor(clWindow); }

void TComboBox::SetStyle(TComboBoxStyle style) {
  if (style != style_) {
    style_ = style;
    Changed(TChange::Appearance);
  }
}

void TComboBox::SetItems(const std::vector<std::string>& items) {
  items_ = items;
  // Replacing the list always clears the selection, even when the old index would still be valid.
  // Only Items is sent, not ItemIndex.
  itemIndex_ = -1;
  Changed(TChange::Items);
}

void TComboBox::AddItem(const std::string& item) {
  items_.push_back(item);
  Changed(TChange::Items);
}

void TComboBox::SetItemIndex(int index) {
  // An index out of range becomes -1, which clears the selection; for example 5 with three items,
  // or -2.
  if (index < -1 || index >= int(items_.size())) {
    index = -1;
  }
  if (index != itemIndex_) {
    itemIndex_ = index;
    Changed(TChange::ItemIndex);
  }
}

std::string TComboBox::Text() const { return itemIndex_ >= 0 ? items_[std::size_t(itemIndex_)] : std::string(); }

void TComboBox::SetItemHeight(int height) {
  if (height != itemHeight_) {
    itemHeight_ = height;
    Changed(TChange::Appearance);
  }
}

void TComboBox::UserSelect(int index) {
  Application->DispatchInput([this, index] {
    // An index out of range coming from the widget is ignored rather than clearing the selection.
    if (!EnabledInTree() || index < 0 || index >= int(items_.size())) {
      return;
    }
    SetItemIndex(index);
    // OnChange fires even when the chosen index was already selected.
    if (OnChange) {
      OnChange(this);
    }
  });
}

}  // namespace platform::forms
