#pragma once

#include <memory>

#include "platform/forms/Backend.h"

namespace platform::win32 {

// The real screen for the form library, through the Windows API: a window per form, a window
// per control with input (the parent's window paints images, bevels and labels), the system's
// message loop, timers, file dialogs and message boxes. Install it before the first form is
// created; it must outlive the forms:
//   Win32Backend backend;
//   Application->SetBackend(&backend);
// Tab and Shift+Tab move the keyboard through a form's controls in reading order (TabOrder.h);
// keys that the control with the keyboard does not take for itself go to the form's UserKeyDown,
// and the mouse wheel turned over a form (but for its editor) to its UserMouseWheel.
class Win32Backend : public platform::forms::PlatformBackend {
public:
  Win32Backend();
  ~Win32Backend() override;
  Win32Backend(const Win32Backend&) = delete;
  Win32Backend& operator=(const Win32Backend&) = delete;

  void RunLoop() override;
  void QuitLoop() override;

  void FormCreated(platform::forms::TForm& form) override;
  void ControlAdded(platform::forms::TControl& control) override;
  void FormDestroying(platform::forms::TForm& form) override;

  std::optional<std::string> ExecuteOpenDialog(const platform::forms::TOpenDialog& dialog) override;
  int ShowMessageBox(platform::forms::TForm* owner, const std::string& text, const std::string& caption,
                     unsigned flags) override;
  void ShowError(const std::string& message) override;

  void StartTimer(platform::forms::TTimer& timer) override;
  void StopTimer(platform::forms::TTimer& timer) override;

  int ScreenWidth() override;
  int ScreenHeight() override;
  platform::forms::TRect ScreenWorkArea() override;

private:
  class TimerWindow;
  std::unique_ptr<TimerWindow> timers_;
  bool quit_ = false;
};

}  // namespace platform::win32
