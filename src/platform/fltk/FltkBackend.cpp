/*
 * Implements the form library's backend on FLTK. The constructor opens the display and sets FLTK's
 * global colours, tooltip style and dialog texts. The form and control hooks attach peers or hide
 * a form's window. The dialog and message-box calls forward to the chooser and message-box
 * helpers. Timers are FLTK timeouts keyed by the TTimer's address, and StartTimer clears any
 * earlier one first. RunLoop waits on FLTK events until QuitLoop sets the flag.
 */
#include "platform/fltk/FltkBackend.h"

#include <FL/Fl.H>
#include <FL/Fl_Tooltip.H>
#include <FL/x.H>

#include <filesystem>

#include "platform/fltk/FltkColor.h"
#include "platform/fltk/Fonts.h"
#include "platform/fltk/MessageBoxes.h"
#include "platform/fltk/OpenFileChooser.h"
#include "platform/fltk/PeerFactory.h"
#include "platform/fltk/WidgetPeer.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/OpenDialog.h"
#include "platform/forms/Timer.h"

namespace platform::fltk {

using platform::forms::MB_OK;
using platform::forms::TControl;
using platform::forms::TForm;
using platform::forms::TOpenDialog;
using platform::forms::TTimer;
using platform::forms::ofFileMustExist;
using platform::graphics::BlueOf;
using platform::graphics::GreenOf;
using platform::graphics::RedOf;
using platform::graphics::clBtnFace;
using platform::graphics::clInfoBk;
using platform::graphics::clWindow;
using platform::graphics::clWindowText;

// Fontconfig, which FLTK's Xft fonts use, keeps caches it never frees; LeakSanitizer would
// report them at the exit of every program that shows a window. The sanitizer runtime calls
// this hook when it is present; elsewhere it is unused.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

// Interval is in milliseconds and FLTK wants seconds (500 gives 0.5); re-reading it on every tick
// lets a changed interval apply from the next period.
void TimerDue(void* data) {
  auto* timer = static_cast<TTimer*>(data);
  // Re-armed first: the tick may stop the timer (or destroy it), which removes it again.
  Fl::repeat_timeout(timer->Interval() / 1000.0, TimerDue, data);
  timer->Tick();
}

}

FltkBackend::FltkBackend() {
  fl_open_display();
  RegisterFonts();
  // FLTK's base colours follow the form library's system colours: background for button faces,
  // background2 for window and text areas, foreground for text.
  Fl::background(RedOf(clBtnFace), GreenOf(clBtnFace), BlueOf(clBtnFace));
  Fl::background2(RedOf(clWindow), GreenOf(clWindow), BlueOf(clWindow));
  Fl::foreground(RedOf(clWindowText), GreenOf(clWindowText), BlueOf(clWindowText));
  Fl_Tooltip::color(ToFlColor(clInfoBk));
  Fl_Tooltip::textcolor(ToFlColor(clWindowText));
  Fl_Tooltip::font(SansFont(false));
  Fl_Tooltip::size(11);
  LocalizeFltkDialogs();
}

FltkBackend::~FltkBackend() = default;

void FltkBackend::RunLoop() {
  // The flag is cleared on entry and on exit, so a QuitLoop called outside a running loop never
  // ends the next RunLoop at once.
  quit_ = false;
  while (!quit_) Fl::wait();
  quit_ = false;
}

void FltkBackend::FormCreated(TForm& form) { AttachFormPeers(form); }

void FltkBackend::ControlAdded(TControl& control) { AttachControlPeers(control); }

void FltkBackend::FormDestroying(TForm& form) {
  // This only hides the window; the peer and its widget are not released by this method.
  if (WidgetPeer* peer = PeerOf(form)) peer->Widget()->hide();
}

std::optional<std::string> FltkBackend::ExecuteOpenDialog(const TOpenDialog& dialog) {
  if (dialog.ForSaving()) {
    // A save dialog starts at the current file name if there is one, otherwise at the initial
    // folder.
    const std::string start = dialog.FileName().empty() ? dialog.InitialDir() : dialog.FileName();
    return RunSaveFileChooser(dialog.Title(), dialog.Filter(), start);
  }
  // An open dialog starts in InitialDir, or failing that in FileName's folder: "/data/a.dgr" gives
  // "/data", while a bare "a.dgr" gives an empty folder.
  std::string folder = dialog.InitialDir();
  if (folder.empty() && !dialog.FileName().empty())
    folder = std::filesystem::path(dialog.FileName()).parent_path().string();
  return RunOpenFileChooser(dialog.Title(), dialog.Filter(), folder, dialog.HasOption(ofFileMustExist));
}

namespace {

// The window a box stands on: its owner's, or the main form's.
Fl_Window* OwnerWindow(TForm* owner) {
  if (!owner) owner = platform::forms::Application->MainForm();
  const WidgetPeer* peer = owner ? PeerOf(*owner) : nullptr;
  return peer ? peer->Widget()->as_window() : nullptr;
}

}

int FltkBackend::ShowMessageBox(TForm* owner, const std::string& text, const std::string& caption, unsigned flags) {
  return RunMessageBox(text, caption, flags, false, OwnerWindow(owner));
}

void FltkBackend::ShowError(const std::string& message) {
  // The modal scope is held for as long as the box runs.
  const platform::forms::TModalScope modal;
  RunMessageBox(message, "dgrview", MB_OK, true, OwnerWindow(nullptr));
}

void FltkBackend::StartTimer(TTimer& timer) {
  // Removing first means a restart begins a fresh period and one timer never has two timeouts; an
  // interval of 0 or less just stops it.
  Fl::remove_timeout(TimerDue, &timer);
  if (timer.Interval() > 0) Fl::add_timeout(timer.Interval() / 1000.0, TimerDue, &timer);
}

void FltkBackend::StopTimer(TTimer& timer) { Fl::remove_timeout(TimerDue, &timer); }

int FltkBackend::ScreenWidth() { return Fl::w(); }

int FltkBackend::ScreenHeight() { return Fl::h(); }

platform::forms::TRect FltkBackend::ScreenWorkArea() {
  int x = 0, y = 0, w = 0, h = 0;
  Fl::screen_work_area(x, y, w, h, 0);
  // FLTK gives x, y, width and height of screen 0; the rect wants left, top, right and bottom, so
  // (0, 24, 1920, 1056) becomes {0, 24, 1920, 1080}.
  return {x, y, x + w, y + h};
}

}  // namespace platform::fltk
