/*
 * Scripts the headless backend's modal moments for one action. Each message box is answered from
 * the scripted answers and recorded, and each open dialog is counted and hands out the scripted
 * path at most once. The single meddle callback runs inside whichever of these comes first. Script
 * resets all of this, so it is called before each action. Every created form gets a peer that
 * forwards its visibility changes, and each error box is recorded before the base backend handles
 * it.
 */
#include "walk/WalkBackend.h"

#include <memory>

#include "platform/forms/Form.h"
#include "platform/forms/MessageBox.h"

namespace walk {

using platform::forms::IDNO;
using platform::forms::IDYES;
using platform::forms::TChange;
using platform::forms::TControlPeer;
using platform::forms::TForm;

namespace {

// Tells the walk when its form is shown or hidden.
class VisibilityPeer : public TControlPeer {
public:
  VisibilityPeer(TForm& form, const std::function<void(TForm&)>& onVisibility) : form_(form), onVisibility_(onVisibility) {}
  void Changed(TChange change) override {
    if (change == TChange::Visible && onVisibility_) onVisibility_(form_);
  }

private:
  TForm& form_;
  // A reference to the backend's OnFormVisibility member, so a callback assigned after the form
  // was created is still the one called.
  const std::function<void(TForm&)>& onVisibility_;
};

}  // namespace

void WalkBackend::Script(bool firstYes, bool laterYes, std::optional<std::string> dialogPath, std::function<void()> meddle) {
  firstYes_ = firstYes;
  laterYes_ = laterYes;
  dialogPath_ = std::move(dialogPath);
  meddle_ = std::move(meddle);
  asked_.clear();
  dialogs_ = 0;
}

void WalkBackend::FormCreated(TForm& form) {
  HeadlessBackend::FormCreated(form);
  form.SetPeer(std::make_unique<VisibilityPeer>(form, OnFormVisibility));
}

std::optional<std::string> WalkBackend::ExecuteOpenDialog(const platform::forms::TOpenDialog&) {
  ++dialogs_;
  RunMeddle();
  // One choice per action: a second dialog in the same action is cancelled.
  return std::exchange(dialogPath_, std::nullopt);
}

int WalkBackend::ShowMessageBox(TForm*, const std::string& text, const std::string&, unsigned) {
  const bool yes = asked_.empty() ? firstYes_ : laterYes_;
  asked_.push_back({text, yes});
  RunMeddle();
  return yes ? IDYES : IDNO;
}

void WalkBackend::ShowError(const std::string& message) {
  errorBoxes_.push_back(message);
  HeadlessBackend::ShowError(message);
}

void WalkBackend::RunMeddle() {
  // Clearing meddle_ before calling it makes it run once, even if the meddle itself opens another
  // question or dialog.
  if (const std::function<void()> meddle = std::exchange(meddle_, nullptr)) meddle();
}

}  // namespace walk
