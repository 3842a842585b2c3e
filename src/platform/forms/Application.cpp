/*
 * The application object's work. It holds the owned forms, the main form, the modal depth and the
 * mouse state (capture, pointer control and held buttons), all reached through the global
 * Application. Forms come in through CreateForm's AdoptForm and FinishCreate, and leave only in
 * DestroyForms, which Run calls when the loop ends. Input runs through DispatchInput, which drops
 * it while a TModalScope is alive, and through Dispatch, which catches exceptions.
 */
#include "platform/forms/Application.h"

#include "platform/forms/Exception.h"
#include "platform/forms/HeadlessBackend.h"

namespace platform::forms {

namespace {
TApplication applicationInstance;
TScreen screenInstance;

// Maps a mouse button to its TShiftState bit. Any other value gives 0, which leaves the set of
// held buttons unchanged.
TShiftState ButtonFlag(TMouseButton button) {
  switch (button) {
    case mbLeft:
      return ssLeft;
    case mbRight:
      return ssRight;
    case mbMiddle:
      return ssMiddle;
  }
  return 0;
}
}  // namespace

TApplication* Application = &applicationInstance;
TScreen* Screen = &screenInstance;

TApplication::TApplication() : headless_(std::make_unique<HeadlessBackend>()), backend_(headless_.get()) {}

TApplication::~TApplication() { DestroyForms(); }

void TApplication::Run() {
  if (mainForm_ != nullptr && !terminated_) {
    // Showing the main form goes through Dispatch, so an exception raised while showing it is
    // reported instead of leaving Run. When that showing has terminated the application, the loop
    // is never entered.
    Dispatch([this] {
      if (!mainForm_->Visible()) {
        mainForm_->Show();
      }
    });
    if (!terminated_) {
      Backend().RunLoop();
    }
  }
  // The forms are destroyed even when there was no main form or Terminate came first.
  DestroyForms();
}

void TApplication::Terminate() {
  // The flag is set before QuitLoop, so Run sees it even if the loop has not started yet.
  terminated_ = true;
  Backend().QuitLoop();
}

void TApplication::DestroyForms() {
  while (!forms_.empty()) {
    // The last form created goes first.
    TForm& form = *forms_.back().form;
    if (form.Visible()) {
      Dispatch([&form] { form.Hide(); });
    }
    // The entry is taken out of the list before the form is destroyed, so code run during
    // destruction sees the list without it.
    FormEntry entry = std::move(forms_.back());
    forms_.pop_back();
    if (mainForm_ == &form) {
      mainForm_ = nullptr;
    }
    entry.form.reset();
    // Sets the variable that was passed to CreateForm to nullptr, after the form is gone.
    entry.clearReference();
  }
  mainForm_ = nullptr;
  // Resetting these lets the next form created become the main form again.
  terminated_ = false;
  capture_ = nullptr;
  pointer_ = nullptr;
  buttons_ = 0;
}

void TApplication::ShowException(const std::exception& e) { Backend().ShowError(e.what()); }

void TApplication::Dispatch(const std::function<void()>& event) {
  try {
    event();
  } catch (const std::exception& e) {
    ShowException(e);
  } catch (...) {
    // A thrown value that is not a std::exception is shown as an Exception with an empty message.
    ShowException(Exception(""));
  }
}

bool TApplication::DispatchInput(const std::function<void()>& event) {
  // While a dialog is open, input is dropped, not queued.
  if (ModalOpen()) return false;
  Dispatch(event);
  return true;
}

TModalScope::TModalScope() { ++Application->modalDepth_; }

TModalScope::~TModalScope() { --Application->modalDepth_; }

void TApplication::SetBackend(PlatformBackend* backend) {
  backend_ = backend != nullptr ? backend : headless_.get();
}

TForm& TApplication::AdoptForm(std::unique_ptr<TForm> form, std::function<void()> clearReference) {
  TForm& adopted = *form;
  forms_.push_back({std::move(form), std::move(clearReference)});
  if (mainForm_ == nullptr) {
    mainForm_ = &adopted;
  }
  return adopted;
}

void TApplication::FinishCreate(TForm& form) {
  // The form is marked as announced before the backend attaches peers, so a control added from
  // OnCreate onwards reaches ControlAdded. OnCreate runs before the form is shown.
  form.creating_ = false;
  form.announced_ = true;
  Backend().FormCreated(form);
  if (form.OnCreate) {
    Dispatch([&form] { form.OnCreate(&form); });
  }
  if (form.visibleAtCreation_) {
    Dispatch([&form] { form.Show(); });
  }
}

void TApplication::PressButton(TControl* control, TMouseButton button) {
  // The first control pressed keeps the capture until every button is released. Pressing another
  // button elsewhere only adds its bit.
  if (capture_ == nullptr) {
    capture_ = control;
  }
  buttons_ |= ButtonFlag(button);
}

void TApplication::ReleaseButton(TMouseButton button) {
  buttons_ &= ~ButtonFlag(button);
  if (buttons_ == 0) {
    capture_ = nullptr;
  }
}

void TApplication::PointerOver(TControl* control) {
  // MouseLeave is sent after pointer_ is updated, so a handler that reads PointerControl sees the
  // new control.
  if (pointer_ == control) return;
  TControl* left = pointer_;
  pointer_ = control;
  if (left != nullptr) left->MouseLeave();
}

void TApplication::ForgetControl(TControl* control) {
  if (pointer_ == control) pointer_ = nullptr;
  // When the control being destroyed holds the capture, the held buttons are cleared as well.
  if (capture_ == control) {
    capture_ = nullptr;
    buttons_ = 0;
  }
}

int TScreen::Width() const { return Application->Backend().ScreenWidth(); }

int TScreen::Height() const { return Application->Backend().ScreenHeight(); }

TRect TScreen::WorkAreaRect() const { return Application->Backend().ScreenWorkArea(); }

}  // namespace platform::forms
