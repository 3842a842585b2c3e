#pragma once

namespace platform::forms {
class TControl;
class TForm;
}  // namespace platform::forms

namespace platform::win32 {

// Gives the form, and every control on it, its window (or its place on its parent's window) and
// peer.
void AttachFormPeers(platform::forms::TForm& form);
// Gives a control (and the controls inside it) its peer in its parent's window; a control that
// has one already moves there.
void AttachControlPeers(platform::forms::TControl& control);

}  // namespace platform::win32
