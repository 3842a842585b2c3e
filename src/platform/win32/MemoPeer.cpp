/*
 * Connects a TMemo to a multi-line EDIT control. Model text reaches the editor through
 * ShowModelText, which converts line ends to CR LF and sets settingText_ so the editor's resulting
 * change notice is ignored. The user's edits arrive as EN_CHANGE, go to the memo through
 * Application->Dispatch, and the memo's text is then shown again. A window subclass drops typed
 * characters the memo does not accept, and KeyDown decides which keys stay with the editor.
 */
#include "platform/win32/MemoPeer.h"

#include <commctrl.h>

#include "platform/forms/Application.h"
#include "platform/forms/Memo.h"
#include "platform/system/WideText.h"
#include "platform/win32/Fonts.h"

namespace platform::win32 {

using platform::forms::Application;
using platform::forms::TChange;
using platform::forms::TMemo;
using enum platform::forms::TScrollStyle;

// Each lone CR, lone LF or CR LF pair becomes one CR LF. Example: "a\nb\r\nc\rd" becomes
// "a\r\nb\r\nc\r\nd".
std::string ToEditorText(const std::string& modelText) {
  std::string text;
  // The extra sixteenth leaves room for the CRs this conversion may add.
  text.reserve(modelText.size() + modelText.size() / 16);
  for (std::size_t i = 0; i < modelText.size(); ++i) {
    const char c = modelText[i];
    if (c == '\r' || c == '\n') {
      text += "\r\n";
      if (c == '\r' && i + 1 < modelText.size() && modelText[i + 1] == '\n') ++i;
    } else {
      text += c;
    }
  }
  return text;
}

namespace {

std::string EditorText(HWND hwnd) {
  // One character more is allowed for the terminator; the resize then keeps only the characters
  // copied.
  std::wstring text(std::size_t(::GetWindowTextLengthW(hwnd)) + 1, L'\0');
  text.resize(std::size_t(::GetWindowTextW(hwnd, text.data(), int(text.size()))));
  return platform::system::Utf8OfWide(text);
}

// Control characters below space, and DEL, are not checked by the filter and go straight to the
// editor; this includes Enter, Tab and Backspace.
bool IsCharacter(wchar_t c) { return c >= 0x20 && c != 0x7F; }
bool IsSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDFFF; }

class MemoPeer : public Peer {
public:
  explicit MemoPeer(TMemo& memo) : Peer(memo), memo_(memo) {
    // With word wrap there is no horizontal scrolling; without it the editor scrolls sideways and
    // has a horizontal bar.
    const DWORD wrap = memo.WordWrap() ? 0 : (ES_AUTOHSCROLL | WS_HSCROLL);
    CreateChild(L"EDIT", ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_TABSTOP | wrap, WS_EX_CLIENTEDGE);
    ::SetWindowSubclass(hwnd_, &MemoPeer::FilterCharacters, 0, reinterpret_cast<DWORD_PTR>(this));
  }
  ~MemoPeer() override { ::RemoveWindowSubclass(hwnd_, &MemoPeer::FilterCharacters, 0); }

  LRESULT Notified(UINT message, WPARAM wParam, LPARAM lParam) override;
  // The editor takes what it types and moves the caret with; the function keys, Escape and
  // the keys held with Alt, or with Ctrl but for its own editing keys, go to the form.
  KeyUse KeyDown(int key) override {
    if (key == VK_ESCAPE || (key >= VK_F1 && key <= VK_F24) || (::GetKeyState(VK_MENU) & 0x8000)) return KeyUse::Form;
    const bool control = (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
    // Ctrl with A, C, V, X or Z stays with the editor; other Ctrl letters, such as Ctrl+S, go to
    // the form. Ctrl with a key that is not a letter stays native.
    if (control && key >= 'A' && key <= 'Z' && key != 'A' && key != 'C' && key != 'V' && key != 'X' && key != 'Z')
      return KeyUse::Form;
    return KeyUse::Native;
  }

protected:
  void Apply(TChange change) override {
    if (change == TChange::Text) ShowModelText();
    if (change == TChange::Appearance)
      ::ShowScrollBar(hwnd_, SB_VERT, memo_.ScrollBars() == ssVertical || memo_.ScrollBars() == ssBoth);
    if (change == TChange::Color || change == TChange::Font) ::InvalidateRect(hwnd_, nullptr, TRUE);
  }

private:
  void ShowModelText() {
    const std::string text = ToEditorText(memo_.Text());
    // Equal text is not set again, which avoids an extra change notice.
    if (EditorText(hwnd_) == text) return;
    settingText_ = true;
    ::SetWindowTextW(hwnd_, platform::system::WideOfUtf8(text).c_str());
    settingText_ = false;
  }

  static LRESULT CALLBACK FilterCharacters(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                           DWORD_PTR data) {
    if (message == WM_CHAR) {
      const auto c = wchar_t(wParam);
      const auto* peer = reinterpret_cast<MemoPeer*>(data);
      // Surrogate halves are dropped, so characters outside the basic plane never reach the
      // editor.
      if (IsSurrogate(c)) return 0;
      // A printable character goes to the editor only when Accepted, given it as UTF-8, returns a
      // non-empty string.
      if (IsCharacter(c) && peer->memo_.Accepted(platform::system::Utf8OfWide(std::wstring(1, c))).empty()) return 0;
    }
    return ::DefSubclassProc(hwnd, message, wParam, lParam);
  }

  TMemo& memo_;
  bool settingText_ = false;
};

LRESULT MemoPeer::Notified(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && HIWORD(wParam) == EN_CHANGE) {
    // Changes caused by ShowModelText are not reported back to the memo.
    if (settingText_) return 0;
    const std::string text = EditorText(hwnd_);
    // The text is captured by value, so the lambda keeps its own copy.
    Application->Dispatch([this, text] { memo_.UserEdit(text); });
    // The editor is brought back to the memo's text when the two differ, for example when the memo
    // changed what was typed.
    ShowModelText();
    return 0;
  }
  if (message == WM_CTLCOLOREDIT) {
    // Colours the editor with the memo's font colour and background colour.
    auto dc = reinterpret_cast<HDC>(wParam);
    ::SetTextColor(dc, COLORREF(memo_.Font()->Color()));
    ::SetBkColor(dc, COLORREF(memo_.Color()));
    // The brush comes from the shared cache and is kept there.
    return reinterpret_cast<LRESULT>(BrushFor(memo_.Color()));
  }
  return Peer::Notified(message, wParam, lParam);
}

}

std::unique_ptr<Peer> MakeMemoPeer(TMemo& memo) { return std::make_unique<MemoPeer>(memo); }

}  // namespace platform::win32
