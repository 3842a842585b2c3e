/*
 * Ties the form library to Windows. The constructor registers the window classes and creates a
 * message-only window for timers. RunLoop pulls messages and lets KeyToForm and WheelToForm take
 * keys and wheel turns before the normal translate and dispatch. The other methods pass form,
 * dialog, timer and screen requests on to the peers, the dialog functions and the system; all
 * timers share one window and are told apart by their address, used as the timer id.
 */
#include "platform/win32/Win32Backend.h"

#include <set>

#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/OpenDialog.h"
#include "platform/forms/Timer.h"
#include "platform/win32/FileDialogs.h"
#include "platform/win32/FormPeer.h"
#include "platform/win32/MessageBoxes.h"
#include "platform/win32/PaneWindow.h"
#include "platform/win32/PeerFactory.h"
#include "platform/win32/TabOrder.h"

namespace platform::win32 {

using platform::forms::Application;
using platform::forms::TControl;
using platform::forms::TForm;
using platform::forms::TOpenDialog;
using platform::forms::TRect;
using platform::forms::TShiftState;
using platform::forms::TTimer;
using platform::forms::ssAlt;
using platform::forms::ssCtrl;
using platform::forms::ssShift;

// A message-only window that receives the timers' WM_TIMER, each timer's id being its address.
class Win32Backend::TimerWindow {
public:
  // Registers its window class and creates a message-only window of it, which receives posted and
  // timer messages but is never shown.
  TimerWindow() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"dgrview.Timers";
    ::RegisterClassExW(&windowClass);
    hwnd_ = ::CreateWindowExW(0, windowClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                              windowClass.hInstance, nullptr);
  }
  ~TimerWindow() { ::DestroyWindow(hwnd_); }
  TimerWindow(const TimerWindow&) = delete;
  TimerWindow& operator=(const TimerWindow&) = delete;

  HWND Handle() const { return hwnd_; }
  // SetTimer with an id already in use on this window replaces that timer, so a second Start only
  // changes the interval.
  void Start(TTimer& timer) {
    running_.insert(&timer);
    ::SetTimer(hwnd_, reinterpret_cast<UINT_PTR>(&timer), UINT(timer.Interval()), nullptr);
  }
  void Stop(TTimer& timer) {
    running_.erase(&timer);
    ::KillTimer(hwnd_, reinterpret_cast<UINT_PTR>(&timer));
  }

private:
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_TIMER) return ::DefWindowProcW(hwnd, message, wParam, lParam);
    auto* timer = reinterpret_cast<TTimer*>(wParam);
    // A tick may still be queued for a timer that has been stopped since.
    if (running_.count(timer)) timer->Tick();
    return 0;
  }

  // This is static because Procedure is a static callback with no instance to reach. It holds the
  // timers that have been started and not yet stopped.
  static inline std::set<TTimer*> running_;
  HWND hwnd_ = nullptr;
};

namespace {

TShiftState KeyboardShiftState() {
  TShiftState shift = 0;
  // The high bit of GetKeyState tells whether the key was down when the message being handled was
  // queued.
  if (::GetKeyState(VK_SHIFT) & 0x8000) shift |= ssShift;
  if (::GetKeyState(VK_MENU) & 0x8000) shift |= ssAlt;
  if (::GetKeyState(VK_CONTROL) & 0x8000) shift |= ssCtrl;
  return shift;
}

TForm* FormOfWindow(HWND root) {
  Peer* peer = PeerOfWindow(root);
  return peer ? dynamic_cast<TForm*>(&peer->Control()) : nullptr;
}

// A key pressed on one of the forms: Tab moves the keyboard, a key the focused control does not
// take goes to the form. Gives whether the message is done with.
bool KeyToForm(const MSG& message) {
  if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return false;
  HWND root = ::GetAncestor(message.hwnd, GA_ROOT);
  TForm* form = FormOfWindow(root);
  if (!form) return false;
  const int key = int(message.wParam);
  const TShiftState shift = KeyboardShiftState();
  // Ctrl+Tab and Alt+Tab are left alone. Tab is taken even when the form has no stop to move to.
  if (key == VK_TAB && (shift & (ssCtrl | ssAlt)) == 0) {
    MoveFocus(root, (shift & ssShift) != 0);
    return true;
  }
  Peer* focused = message.hwnd == root ? nullptr : PeerOfWindow(message.hwnd);
  // A key sent to the form's own window has no control peer, so it goes to the form. A control's
  // answer other than Form or Done leaves the message to the normal dispatch.
  const KeyUse use = focused ? focused->KeyDown(key) : KeyUse::Form;
  if (use != KeyUse::Form) return use == KeyUse::Done;
  return form->UserKeyDown(key, shift);
}

bool IsEditor(HWND hwnd) {
  wchar_t name[16] = {};
  ::GetClassNameW(hwnd, name, 16);
  return ::lstrcmpiW(name, L"Edit") == 0;
}

// The wheel turned over a form goes to it (over its editor, to the editor), whichever window
// has the keyboard. Gives whether the message is done with.
bool WheelToForm(const MSG& message) {
  if (message.message != WM_MOUSEWHEEL) return false;
  // The wheel message carries screen coordinates as signed 16-bit values, which are negative on
  // monitors left of or above the primary one.
  POINT point{short(LOWORD(message.lParam)), short(HIWORD(message.lParam))};
  HWND under = ::WindowFromPoint(point);
  HWND root = under ? ::GetAncestor(under, GA_ROOT) : nullptr;
  TForm* form = root ? FormOfWindow(root) : nullptr;
  if (!form) return false;
  if (IsEditor(under)) {
    ::SendMessageW(under, WM_MOUSEWHEEL, message.wParam, message.lParam);
    return true;
  }
  // Only whole notches count: a delta of 240 gives 2 and one of 60 gives 0. A 0 is still taken but
  // never reaches the form.
  const int notches = GET_WHEEL_DELTA_WPARAM(message.wParam) / WHEEL_DELTA;
  ::ScreenToClient(root, &point);
  if (notches != 0) form->UserMouseWheel(notches, int(point.x), int(point.y), KeyboardShiftState());
  return true;
}

HWND WindowOfForm(TForm* form) {
  if (!form) form = Application->MainForm();
  const Peer* peer = form ? PeerOf(*form) : nullptr;
  return peer ? peer->Handle() : nullptr;
}

}

Win32Backend::Win32Backend() : timers_(std::make_unique<TimerWindow>()) { RegisterWindowClasses(); }

Win32Backend::~Win32Backend() = default;

void Win32Backend::RunLoop() {
  // The flag is reset on entry, so a QuitLoop made before the loop starts does not end it. It is
  // reset again on exit, so the next run starts with it false.
  quit_ = false;
  MSG message{};
  // GetMessageW gives 0 on WM_QUIT and -1 on failure, and either one ends the loop.
  while (!quit_ && ::GetMessageW(&message, nullptr, 0, 0) > 0) {
    // Messages taken here skip TranslateMessage, so a handled key produces no WM_CHAR.
    if (KeyToForm(message) || WheelToForm(message)) continue;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  quit_ = false;
}

void Win32Backend::QuitLoop() {
  quit_ = true;
  // Wakes the loop, which may be waiting for a message.
  ::PostMessageW(timers_->Handle(), WM_NULL, 0, 0);
}

void Win32Backend::FormCreated(TForm& form) { AttachFormPeers(form); }

void Win32Backend::ControlAdded(TControl& control) { AttachControlPeers(control); }

void Win32Backend::FormDestroying(TForm& form) { HideFormWindow(form); }

std::optional<std::string> Win32Backend::ExecuteOpenDialog(const TOpenDialog& dialog) { return RunFileDialog(dialog); }

int Win32Backend::ShowMessageBox(TForm* owner, const std::string& text, const std::string& caption, unsigned flags) {
  return RunMessageBox(WindowOfForm(owner), text, caption, flags);
}

void Win32Backend::ShowError(const std::string& message) {
  // The modal scope is held while the box is shown. The box is owned by the main form's window, if
  // there is one.
  const platform::forms::TModalScope modal;
  RunMessageBox(WindowOfForm(nullptr), message, "dgrview", MB_OK | MB_ICONEXCLAMATION);
}

void Win32Backend::StartTimer(TTimer& timer) {
  // Stopping first lets a restart change the interval, and an interval of 0 or less leaves the
  // timer stopped.
  timers_->Stop(timer);
  if (timer.Interval() > 0) timers_->Start(timer);
}

void Win32Backend::StopTimer(TTimer& timer) { timers_->Stop(timer); }

int Win32Backend::ScreenWidth() { return ::GetSystemMetrics(SM_CXSCREEN); }

int Win32Backend::ScreenHeight() { return ::GetSystemMetrics(SM_CYSCREEN); }

TRect Win32Backend::ScreenWorkArea() {
  RECT area{};
  // If the system cannot give the work area, the base class's answer is used.
  if (!::SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0)) return PlatformBackend::ScreenWorkArea();
  return {int(area.left), int(area.top), int(area.right), int(area.bottom)};
}

}  // namespace platform::win32
