/*
 * Shows the system's message box with its Yes, No and OK buttons retitled through the translation
 * table. A CBT hook on the calling thread catches the box's activation, sets the three texts and
 * removes itself. RunMessageBox installs the hook just before the box appears and takes it away
 * afterwards. The hook handle lives in one file-level variable that the two functions share.
 */
#include "platform/win32/MessageBoxes.h"

#include "platform/system/Translation.h"
#include "platform/system/WideText.h"

namespace platform::win32 {

namespace {

HHOOK titleHook = nullptr;

// Retitles the buttons of the box about to appear on this thread, then steps aside.
LRESULT CALLBACK RetitleButtons(int code, WPARAM wParam, LPARAM lParam) {
  // The first activation on the thread is the box's own, since the hook is installed just before
  // MessageBoxW.
  if (code == HCBT_ACTIVATE) {
    auto box = reinterpret_cast<HWND>(wParam);
    ::SetDlgItemTextW(box, IDYES, platform::system::WideOfUtf8(platform::system::Tr("Да")).c_str());
    ::SetDlgItemTextW(box, IDNO, platform::system::WideOfUtf8(platform::system::Tr("Нет")).c_str());
    ::SetDlgItemTextW(box, IDOK, platform::system::WideOfUtf8(platform::system::Tr("ОК")).c_str());
    ::UnhookWindowsHookEx(titleHook);
    titleHook = nullptr;
    return 0;
  }
  return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

}

int RunMessageBox(HWND owner, const std::string& text, const std::string& caption, unsigned flags) {
  // A hook left from an earlier call that never fired is removed before the new one replaces it.
  if (titleHook) ::UnhookWindowsHookEx(titleHook);
  titleHook = ::SetWindowsHookExW(WH_CBT, RetitleButtons, nullptr, ::GetCurrentThreadId());
  const int answer = ::MessageBoxW(owner, platform::system::WideOfUtf8(text).c_str(),
                                   platform::system::WideOfUtf8(caption).c_str(), flags | MB_TASKMODAL);
  // If no activation reached the hook, it is still installed; removing it here keeps it from
  // retitling a later window on this thread.
  if (titleHook) {
    ::UnhookWindowsHookEx(titleHook);
    titleHook = nullptr;
  }
  return answer;
}

}  // namespace platform::win32
