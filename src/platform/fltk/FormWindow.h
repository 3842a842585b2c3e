#pragma once

#include <FL/Fl_Double_Window.H>

#include <string>

namespace platform::forms {
class TForm;
}  // namespace platform::forms

namespace platform::fltk {

// The FLTK window of a form; its client area is the window, whose frame the window manager
// draws. Mouse input that no widget takes (on images, panels, texts) goes to the form's
// user-input methods, which find the control under the pointer or the one holding the capture.
// The pointer shows the cursor of that control. Keys that the control with the keyboard does not
// take for itself (a button takes Space and Enter, the editor what it types and moves the caret
// with) go to the form's UserKeyDown, whatever control that is: no arrow key moves the focus.
// Tab and Shift+Tab move the keyboard through the controls in reading order (TabOrder); a window
// that gets the keyboard for the first time gives it to the first of them. The close button
// asks the form to close; a move or resize by the user or the window manager reaches the form
// as outer figures computed with the form's own frame widths. Files dropped from a file manager
// go to the form's UserDropFiles.
class FormWindow : public Fl_Double_Window {
public:
  FormWindow(platform::forms::TForm& form, int x, int y, int w, int h);

  int handle(int event) override;
  void resize(int x, int y, int w, int h) override;
  // Shows the window with its legacy name properties set right (SetLegacyWindowName).
  ~FormWindow() override;
  using Fl_Double_Window::show;
  void show() override;
  void hide() override;
  // Replaces the caption, the legacy name properties included.
  void SetCaption(const std::string& caption);

  // Brings the window to the front with the keyboard, as the program asks: a keyboard the window
  // would hand back after appearing beside another now stays.
  void TakeKeyboard();
  // Sets place and size from the program, without reporting them back to the form.
  void Place(int x, int y, int w, int h, bool userSizable);
  // Shows the cursor of the control under the pointer (or holding the capture).
  void UpdateCursor();

protected:
  void draw() override;

private:
  void ApplySizeRange();
  // The steps of handle(), each for the events it names.
  static bool IsDrop(int event);
  int HandleDrop(int event);
  // Where the keyboard goes when the window gets it; gives whether the event is done with.
  bool FollowFocus(int event);
  // A key that no control took: Tab moves the keyboard, the others go to the form.
  int HandleKey();
  int HandleWheel();
  // Pointer events after the widgets had them (`handled` says whether one took it); gives
  // whether the event is handled now.
  int HandlePointer(int event, int handled);
  // A press that no widget took goes to the form, and so do the drags and the release that
  // follow it; gives whether the event went there.
  bool ButtonToForm(int event, int x, int y);
  static void ForgetKeyboardOwner(void* window);
  static void ReturnKeyboard(void* window);
  // How long after appearing beside another window a keyboard that arrives is handed back, and
  // how long a click that gave it may take to follow it.
  static constexpr double KeyboardReturnSeconds = 1.0;
  static constexpr double ClickFollowsFocusSeconds = 0.15;

  platform::forms::TForm& form_;
  bool placing_ = false;
  bool userSizable_ = false;
  bool pointerInside_ = false;
  bool hadFocus_ = false;
  // A press went to the form (no widget took it): drags and releases follow it there.
  bool mouseHeld_ = false;
  // The window that had the keyboard when this one appeared beside it, for a short while.
  Fl_Window* keyboardOwner_ = nullptr;
  int pointerX_ = 0;
  int pointerY_ = 0;
};

}  // namespace platform::fltk
