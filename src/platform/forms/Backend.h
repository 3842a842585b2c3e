#pragma once

#include <optional>
#include <string>

#include "platform/forms/Types.h"

namespace platform::forms {

class TControl;
class TForm;
class TOpenDialog;
class TTimer;

// Everything the form library needs from a real screen. The Application holds one backend; the
// headless one serves tests, the FLTK one the program.
//
// A backend with a screen:
// - gives each form a native window and each control one native widget, through a peer attached
//   in FormCreated and ControlAdded (TControl::SetPeer), at the place the model gives in design
//   pixels, and keeps it in step through the one change notification, TControlPeer::Changed;
// - routes what the user does back through the user-input methods (UserClick, UserSelect,
//   UserSetPosition, UserEdit, the form's User*/UserMouse* methods), never through the setters;
// - takes keyboard focus from its native widgets: Tab and Shift+Tab move it through the controls
//   in reading order, Space and Enter press the focused one, and keys no control takes go to
//   the form's UserKeyDown;
// - runs the dialogs, questions and timers below;
// - puts image layers on the screen as the picture cache (PictureCache.h) composes them, and
//   draws the classic edges (TBevelCut, TBevelShape, TStaticBorderStyle, buttons) as the
//   toolkit's box styles.
// It holds no state the windows read: what a window asks, the model answers; a backend keeps
// only what it needs to draw, and caches it may drop at any time.
class PlatformBackend {
public:
  virtual ~PlatformBackend() = default;

  // Runs the message loop until QuitLoop is called.
  virtual void RunLoop() = 0;
  virtual void QuitLoop() = 0;

  // A form has been constructed with all its controls (before its OnCreate runs): the backend
  // may attach peers to it and its controls (TControl::SetPeer).
  virtual void FormCreated(TForm& form);
  // A control (with any children it holds) was given a parent on a form that has already been
  // created; a peer it had was dropped before.
  virtual void ControlAdded(TControl& control);
  // A form is about to be destroyed; its controls still exist.
  virtual void FormDestroying(TForm& form);

  // Runs the open or save dialog (TOpenDialog::ForSaving) modally; gives the chosen file's path,
  // or nothing when cancelled.
  virtual std::optional<std::string> ExecuteOpenDialog(const TOpenDialog& dialog) = 0;
  // Runs a message box modally (flags and result as in MessageBox.h).
  virtual int ShowMessageBox(TForm* owner, const std::string& text, const std::string& caption,
                             unsigned flags) = 0;
  // Shows an error box with message.
  virtual void ShowError(const std::string& message) = 0;

  // Starts (or restarts) delivering ticks to timer every timer.Interval() ms through
  // timer.Tick(), until StopTimer.
  virtual void StartTimer(TTimer& timer) = 0;
  virtual void StopTimer(TTimer& timer) = 0;

  virtual int ScreenWidth() = 0;
  virtual int ScreenHeight() = 0;
  // The part of the screen that windows may cover, without the desktop's panels.
  virtual TRect ScreenWorkArea() { return {0, 0, ScreenWidth(), ScreenHeight()}; }
};

}  // namespace platform::forms
