/*
 * Creates FLTK peers for a form and its controls and hangs each widget in its parent's child
 * group. AttachFormPeers gives the form its peer first, so AttachTree, walking the controls depth
 * first, finds a parent peer for each one. AttachControlPeers does the same walk for one control
 * once its form has peers.
 */
#include "platform/fltk/PeerFactory.h"

#include "platform/fltk/ControlPeers.h"
#include "platform/fltk/FormPeer.h"
#include "platform/fltk/MemoPeer.h"
#include "platform/forms/Forms.h"

namespace platform::fltk {

using platform::forms::TBevel;
using platform::forms::TButton;
using platform::forms::TCheckBox;
using platform::forms::TComboBox;
using platform::forms::TControl;
using platform::forms::TForm;
using platform::forms::TImage;
using platform::forms::TLabel;
using platform::forms::TMemo;
using platform::forms::TPanel;
using platform::forms::TRadioButton;
using platform::forms::TScrollBar;
using platform::forms::TSpeedButton;
using platform::forms::TStaticText;
using platform::forms::TWinControl;

namespace {

// The first matching cast wins, so a type derived from another one listed here must come before
// it. Controls of any other type get no peer.
std::unique_ptr<WidgetPeer> MakePeer(TControl& control) {
  if (auto* c = dynamic_cast<TPanel*>(&control)) return MakePanelPeer(*c);
  if (auto* c = dynamic_cast<TImage*>(&control)) return MakeImagePeer(*c);
  if (auto* c = dynamic_cast<TStaticText*>(&control)) return MakeStaticTextPeer(*c);
  if (auto* c = dynamic_cast<TLabel*>(&control)) return MakeLabelPeer(*c);
  if (auto* c = dynamic_cast<TBevel*>(&control)) return MakeBevelPeer(*c);
  if (auto* c = dynamic_cast<TSpeedButton*>(&control)) return MakeSpeedButtonPeer(*c);
  if (auto* c = dynamic_cast<TRadioButton*>(&control)) return MakeRadioButtonPeer(*c);
  if (auto* c = dynamic_cast<TCheckBox*>(&control)) return MakeCheckBoxPeer(*c);
  if (auto* c = dynamic_cast<TButton*>(&control)) return MakeButtonPeer(*c);
  if (auto* c = dynamic_cast<TComboBox*>(&control)) return MakeComboBoxPeer(*c);
  if (auto* c = dynamic_cast<TScrollBar*>(&control)) return MakeScrollBarPeer(*c);
  if (auto* c = dynamic_cast<TMemo*>(&control)) return MakeMemoPeer(*c);
  return nullptr;
}

// The widget goes above the widgets of the siblings created before the control.
void InsertIntoParent(TControl& control, WidgetPeer& peer) {
  // Without a parent peer that has a child group, the widget is left where it is.
  TWinControl* parent = control.Parent();
  WidgetPeer* parentPeer = parent ? PeerOf(*parent) : nullptr;
  Fl_Group* group = parentPeer ? parentPeer->ChildGroup() : nullptr;
  if (!group) return;
  if (Fl_Group* old = peer.Widget()->parent()) old->remove(peer.Widget());
  // Counts the earlier siblings whose widgets are already in the group. Example: siblings A, B, C,
  // with A and C attached and B without a widget, puts B at index 1, above A and below C.
  int index = 0;
  for (int i = 0; i < parent->ControlCount() && parent->Controls(i) != &control; ++i)
    if (WidgetPeer* sibling = PeerOf(*parent->Controls(i)); sibling && sibling->Widget()->parent() == group) ++index;
  group->insert(*peer.Widget(), index);
}

void AttachTree(TControl& control) {
  // A control that already has a peer only moves and reapplies its state; its children keep their
  // widgets.
  if (WidgetPeer* existing = PeerOf(control)) {
    InsertIntoParent(control, *existing);
    existing->ApplyAll();
    return;
  }
  std::unique_ptr<WidgetPeer> peer = MakePeer(control);
  // A control of an unknown type ends the walk here, so its children get no widget either.
  if (!peer) return;
  WidgetPeer& attached = *peer;
  InsertIntoParent(control, attached);
  // SetPeer takes ownership, and attached still refers to the same peer after the move.
  control.SetPeer(std::move(peer));
  attached.ApplyAll();
  if (auto* container = dynamic_cast<TWinControl*>(&control))
    for (int i = 0; i < container->ControlCount(); ++i) AttachTree(*container->Controls(i));
}

}

void AttachFormPeers(TForm& form) {
  std::unique_ptr<WidgetPeer> peer = MakeFormPeer(form);
  WidgetPeer& attached = *peer;
  form.SetPeer(std::move(peer));
  for (int i = 0; i < form.ControlCount(); ++i) AttachTree(*form.Controls(i));
  attached.ApplyAll();
}

void AttachControlPeers(TControl& control) {
  TForm* form = control.ParentForm();
  if (!form || !PeerOf(*form)) return;
  AttachTree(control);
}

}  // namespace platform::fltk
