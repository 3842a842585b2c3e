/*
 * Builds the native side of a form's control tree. MakePeer picks a peer kind by the control's
 * dynamic type, and AttachTree gives each control its peer, applies all properties and then goes
 * into containers. The form's own peer is made first, so that its controls find a host window. A
 * control that already has a peer is moved to its new parent's window instead of being made again.
 */
#include "platform/win32/PeerFactory.h"

#include "platform/forms/Forms.h"
#include "platform/win32/ControlPeers.h"
#include "platform/win32/FormPeer.h"
#include "platform/win32/ImageLayers.h"
#include "platform/win32/MemoPeer.h"
#include "platform/win32/SpeedButtonPeer.h"

namespace platform::win32 {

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

// The first matching cast wins, so a kind derived from another listed kind must come before it.
// Kinds not listed get no peer.
std::unique_ptr<Peer> MakePeer(TControl& control) {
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

void AttachTree(TControl& control) {
  if (Peer* existing = PeerOf(control)) {
    // A control given a new parent lies above its new siblings.
    if (existing->Handle() && HostOf(control)) {
      ::SetParent(existing->Handle(), HostOf(control));
      ::SetWindowPos(existing->Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    // Its children are not visited again here.
    existing->ApplyAll();
    return;
  }
  // Without a host window, because the parent has no peer yet, nothing is made.
  if (!HostOf(control)) return;
  std::unique_ptr<Peer> peer = MakePeer(control);
  if (!peer) return;
  // The reference is taken before the move, since peer is empty afterwards.
  Peer& attached = *peer;
  control.SetPeer(std::move(peer));
  attached.ApplyAll();
  // Children are attached after this control's peer exists, because their host is its ChildHost.
  if (auto* container = dynamic_cast<TWinControl*>(&control))
    for (int i = 0; i < container->ControlCount(); ++i) AttachTree(*container->Controls(i));
}

}

void AttachFormPeers(TForm& form) {
  std::unique_ptr<Peer> peer = MakeFormPeer(form);
  Peer& attached = *peer;
  form.SetPeer(std::move(peer));
  for (int i = 0; i < form.ControlCount(); ++i) AttachTree(*form.Controls(i));
  // The form's properties are applied only after every control has its peer.
  attached.ApplyAll();
}

void AttachControlPeers(TControl& control) {
  TForm* form = control.ParentForm();
  // A control whose form has no peer yet is left for AttachFormPeers, which goes through the whole
  // tree.
  if (!form || !PeerOf(*form)) return;
  AttachTree(control);
}

}  // namespace platform::win32
