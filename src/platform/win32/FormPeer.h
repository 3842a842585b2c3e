#pragma once

#include <memory>

#include "platform/win32/Peer.h"

namespace platform::forms {
class TForm;
}  // namespace platform::forms

namespace platform::win32 {

// The form's peer: a top-level window in the classic frame of its border style (bsSingle a
// fixed one, bsSizeToolWin a sizing tool-window frame standing above the main form, bsNone none),
// placed with its client area at the form's client origin (Left, Top plus the form's frame) and
// of the form's client size. The close button asks the form to close; a move or resize by the
// user reaches the form as outer figures computed with the form's own frame widths. Files
// dropped on it go to the form's UserDropFiles. When it is activated the keyboard returns to the
// control that had it, or goes to the first control in Tab order.
std::unique_ptr<Peer> MakeFormPeer(platform::forms::TForm& form);

// Hides the form's window (the form is about to go).
void HideFormWindow(platform::forms::TForm& form);

}  // namespace platform::win32
