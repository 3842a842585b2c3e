#include "platform/fltk/FormWindow.h"

#include <FL/Fl.H>

#include <utility>

#include "platform/fltk/DroppedFiles.h"
#include "platform/fltk/FltkColor.h"
#include "platform/fltk/ImageWidget.h"
#include "platform/fltk/TabOrder.h"
#include "platform/fltk/WindowActivation.h"
#include "platform/fltk/WindowName.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"

namespace platform::fltk {

using platform::forms::Application;
using platform::forms::TControl;
using platform::forms::TCursor;
using platform::forms::TForm;
using platform::forms::TFormFrame;
using platform::forms::TMouseButton;
using platform::forms::TShiftState;
using platform::forms::VK_ADD;
using platform::forms::VK_LEFT;
using platform::forms::VK_NEXT;
using platform::forms::VK_OEM_MINUS;
using platform::forms::VK_OEM_PLUS;
using platform::forms::VK_PRIOR;
using platform::forms::VK_HOME;
using platform::forms::VK_END;
using platform::forms::VK_ESCAPE;
using platform::forms::VK_F2;
using platform::forms::VK_F5;
using platform::forms::VK_RIGHT;
using platform::forms::VK_UP;
using platform::forms::VK_DOWN;
using platform::forms::VK_RETURN;
using platform::forms::VK_SUBTRACT;
using platform::forms::ssAlt;
using platform::forms::ssCtrl;
using platform::forms::ssShift;
using enum platform::forms::TCursor;
using enum platform::forms::TMouseButton;

namespace {

TMouseButton ToMouseButton(int button) {
  if (button == FL_RIGHT_MOUSE) return mbRight;
  if (button == FL_MIDDLE_MOUSE) return mbMiddle;
  return mbLeft;
}

// The virtual-key code of the key FLTK reports, or 0 for keys the windows do not use.
int ToVirtualKey(int key) {
  switch (key) {
  case FL_Left:
    return VK_LEFT;
  case FL_Right:
    return VK_RIGHT;
  case FL_Up:
    return VK_UP;
  case FL_Down:
    return VK_DOWN;
  case FL_Enter:
  case FL_KP_Enter:
    return VK_RETURN;
  case FL_Page_Up:
    return VK_PRIOR;
  case FL_Page_Down:
    return VK_NEXT;
  case FL_Home:
    return VK_HOME;
  case FL_End:
    return VK_END;
  case FL_KP + '+':
    return VK_ADD;
  case FL_KP + '-':
    return VK_SUBTRACT;
  case '=':
  case '+':
    return VK_OEM_PLUS;
  case '-':
    return VK_OEM_MINUS;
  case FL_Escape:
    return VK_ESCAPE;
  case FL_F + 2:
    return VK_F2;
  case FL_F + 5:
    return VK_F5;
  default:
    break;
  }
  if (key >= 'a' && key <= 'z') return key - 'a' + 'A';
  if (key >= '0' && key <= '9') return key;
  return 0;
}

TShiftState ToShiftState(int state) {
  TShiftState shift = 0;
  if (state & FL_SHIFT) shift |= ssShift;
  if (state & FL_ALT) shift |= ssAlt;
  if (state & FL_CTRL) shift |= ssCtrl;
  return shift;
}

Fl_Cursor ToFlCursor(TCursor cursor) {
  switch (cursor) {
  case crCross:
    return FL_CURSOR_CROSS;
  case crSizeWE:
    return FL_CURSOR_WE;
  case crDefault:
    break;
  }
  return FL_CURSOR_DEFAULT;
}

void CloseRequested(Fl_Widget*, void* form) {
  // FLTK closes a window on Escape too; a form closes only by its close button.
  if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
  static_cast<TForm*>(form)->UserClose();
}

}

FormWindow::FormWindow(TForm& form, int x, int y, int w, int h) : Fl_Double_Window(x, y, w, h), form_(form) {
  end();
  resizable(nullptr);
  box(FL_FLAT_BOX);
  xclass("dgrview");
  callback(CloseRequested, &form);
}

int FormWindow::handle(int event) {
  if (IsDrop(event)) return HandleDrop(event);
  // FLTK's group navigation would move the focus on arrow keys too: the window leaves it out.
  if (event == FL_KEYBOARD) return HandleKey();
  if (FollowFocus(event)) return 1;
  const int handled = Fl_Double_Window::handle(event);
  switch (event) {
  case FL_SHORTCUT:
    // With the keyboard on a control of this window, the key has been offered as FL_KEYBOARD.
    return handled || contains(Fl::focus()) ? handled : HandleKey();
  case FL_MOUSEWHEEL:
    return handled ? handled : HandleWheel();
  default:
    return HandlePointer(event, handled);
  }
}

bool FormWindow::IsDrop(int event) {
  return event == FL_DND_ENTER || event == FL_DND_DRAG || event == FL_DND_LEAVE || event == FL_DND_RELEASE ||
         event == FL_PASTE;
}

// A drop is the window's, not that of the widget under the pointer (the comment editor would
// take the dropped names as text); what it delivers comes as FL_PASTE.
int FormWindow::HandleDrop(int event) {
  if (event == FL_DND_ENTER || event == FL_DND_DRAG) Fl::belowmouse(this);
  if (event == FL_PASTE && Fl::event_text())
    form_.UserDropFiles(DroppedPaths(std::string_view(Fl::event_text(), std::size_t(Fl::event_length()))));
  return 1;
}

bool FormWindow::FollowFocus(int event) {
  // A keyboard that arrives soon after appearing is handed back unless a click follows it: the
  // window manager replays the click that focused the window right after the focus.
  if (event == FL_FOCUS && keyboardOwner_) Fl::add_timeout(ClickFollowsFocusSeconds, ReturnKeyboard, this);
  if (event == FL_PUSH) ForgetKeyboardOwner(this);
  // The first time, the keyboard goes to the first control in Tab order; later FLTK gives it
  // back to the control that had it.
  if (event == FL_FOCUS && !hadFocus_) {
    hadFocus_ = true;
    if (MoveFocus(*this, false)) return true;
  }
  if (event == FL_UNFOCUS) hadFocus_ = true;
  return false;
}

int FormWindow::HandleWheel() {
  // FLTK counts notches towards the user as positive, the form the other way round.
  if (Fl::event_dy() == 0) return 0;
  form_.UserMouseWheel(-Fl::event_dy(), Fl::event_x(), Fl::event_y(), ToShiftState(Fl::event_state()));
  return 1;
}

int FormWindow::HandlePointer(int event, int handled) {
  const int x = Fl::event_x();
  const int y = Fl::event_y();
  if (event == FL_PUSH || event == FL_DRAG || event == FL_ENTER || event == FL_MOVE) {
    pointerX_ = x;
    pointerY_ = y;
  }
  switch (event) {
  case FL_PUSH:
  case FL_DRAG:
  case FL_RELEASE:
    if (!handled && ButtonToForm(event, x, y)) handled = 1;
    break;
  case FL_ENTER:
  case FL_MOVE:
    pointerInside_ = true;
    form_.UserMouseMove(x, y);
    handled = 1;
    break;
  case FL_LEAVE:
    pointerInside_ = false;
    form_.UserMouseLeave();
    break;
  default:
    return handled;
  }
  UpdateCursor();
  return handled;
}

bool FormWindow::ButtonToForm(int event, int x, int y) {
  if (event == FL_PUSH) {
    mouseHeld_ = true;
    form_.UserMouseDown(x, y, ToMouseButton(Fl::event_button()));
    return true;
  }
  if (!mouseHeld_) return false;
  if (event == FL_DRAG) {
    form_.UserMouseMove(x, y);
  } else {
    mouseHeld_ = Fl::event_buttons() != 0;
    form_.UserMouseUp(x, y, ToMouseButton(Fl::event_button()));
  }
  return true;
}

int FormWindow::HandleKey() {
  if (Fl::event_key() == FL_Tab && !(Fl::event_state() & (FL_CTRL | FL_ALT | FL_META))) {
    MoveFocus(*this, Fl::event_state(FL_SHIFT) != 0);
    return 1;
  }
  const int key = ToVirtualKey(Fl::event_key());
  return key && form_.UserKeyDown(key, ToShiftState(Fl::event_state())) ? 1 : 0;
}

void FormWindow::UpdateCursor() {
  TControl* target = Application->MouseCapture();
  if (target && target->ParentForm() != &form_) target = nullptr;
  if (!target && pointerInside_) target = form_.ControlAtPos(pointerX_, pointerY_);
  cursor(ToFlCursor(target ? target->Cursor() : crDefault));
}

void FormWindow::Place(int x, int y, int w, int h, bool userSizable) {
  userSizable_ = userSizable;
  placing_ = true;
  Fl_Double_Window::resize(x, y, w, h);
  placing_ = false;
  ApplySizeRange();
}

void FormWindow::ApplySizeRange() {
  if (userSizable_)
    size_range(1, 1, 0, 0);
  else
    size_range(w(), h(), w(), h());
}

void FormWindow::resize(int x, int y, int w, int h) {
  Fl_Double_Window::resize(x, y, w, h);
  if (placing_) return;
  const TFormFrame frame = form_.Frame();
  const int left = x - frame.Left;
  const int top = y - frame.Top;
  const int width = w + frame.Left + frame.Right;
  const int height = h + frame.Top + frame.Bottom;
  if (left != form_.Left() || top != form_.Top() || width != form_.Width() || height != form_.Height())
    form_.UserMoveResize(left, top, width, height);
}

void FormWindow::show() {
  // A window that appears beside another of the program's leaves the keyboard where it is; a
  // form that is brought to the front takes it (FormPeer). Not every window manager honours the
  // request, so a keyboard that arrives all the same, soon and not by a click, is handed back.
  Fl_Window* beside = shown() ? nullptr : AnotherWindowShown(*this);
  Fl_Double_Window::show();
  if (beside) {
    MapWithoutKeyboard(*this);
    ForgetKeyboardOwner(this);
    keyboardOwner_ = beside;
    Fl::add_timeout(KeyboardReturnSeconds, ForgetKeyboardOwner, this);
  }
  SetLegacyWindowName(*this);
}

void FormWindow::hide() {
  ForgetKeyboardOwner(this);
  Fl_Double_Window::hide();
}

FormWindow::~FormWindow() { ForgetKeyboardOwner(this); }

void FormWindow::TakeKeyboard() {
  ForgetKeyboardOwner(this);
  ActivateWindow(*this);
}

void FormWindow::ForgetKeyboardOwner(void* window) {
  static_cast<FormWindow*>(window)->keyboardOwner_ = nullptr;
  Fl::remove_timeout(ForgetKeyboardOwner, window);
  Fl::remove_timeout(ReturnKeyboard, window);
}

void FormWindow::ReturnKeyboard(void* data) {
  auto* window = static_cast<FormWindow*>(data);
  Fl_Window* owner = std::exchange(window->keyboardOwner_, nullptr);
  ForgetKeyboardOwner(window);
  if (owner && owner->visible()) ActivateWindow(*owner);
}

void FormWindow::SetCaption(const std::string& caption) {
  copy_label(caption.c_str());
  SetLegacyWindowName(*this);
}

void FormWindow::draw() {
  if (!HasImageChildren(*this)) {
    Fl_Double_Window::draw();
    return;
  }
  if (damage() & ~FL_DAMAGE_CHILD) PaintImageLayers(*this, 0, 0, w(), h(), form_.Color());
  draw_children();
}

}  // namespace platform::fltk
