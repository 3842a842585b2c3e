/*
 * Implements the top-level window, storing only the client size and deriving the outer Width and
 * Height by adding the border style's frame, so every resize converts through SetBounds or
 * SetClientSize. While the form is being constructed, visibility is only recorded. User input
 * passes the Application's dispatch guards, and mouse input goes to the capturing or hit control
 * in that control's own coordinates.
 */
#include "platform/forms/Form.h"

#include <algorithm>

#include "platform/forms/Application.h"

namespace platform::forms {

using platform::graphics::TBitmap;

TFormFrame FrameOf(TFormBorderStyle style) {
  switch (style) {
    case bsSingle:
      return {3, 25, 3, 3};
    case bsSizeToolWin:
      return {4, 30, 4, 4};
    case bsNone:
      break;
  }
  return {};
}

TForm::TForm(TComponent* owner) : TWinControl(owner), creating_(Application->Constructing()) {
  // Bypasses TForm::SetVisible, which only records the wish while creating, so the stored flag
  // itself starts hidden.
  TControl::SetVisible(false);
  // Stores the outer size of the empty client area in the base bounds: 6 by 28 under the default
  // bsSingle frame.
  TControl::SetBounds(0, 0, Width(), Height());
}

TForm::~TForm() {
  if (announced_) {
    Application->Backend().FormDestroying(*this);
  }
}

// With bsSingle, 200 by 150 gives a client area of 194 by 122; a width of 4 clamps the client
// width to 0, so the outer width becomes 6.
void TForm::SetBounds(int left, int top, int width, int height) {
  const TFormFrame frame = Frame();
  clientWidth_ = std::max(width - frame.Left - frame.Right, 0);
  clientHeight_ = std::max(height - frame.Top - frame.Bottom, 0);
  TControl::SetBounds(left, top, Width(), Height());
}

void TForm::SetClientWidth(int width) { SetClientSize(width, clientHeight_); }

void TForm::SetClientHeight(int height) { SetClientSize(clientWidth_, height); }

void TForm::SetClientSize(int width, int height) {
  const TFormFrame frame = Frame();
  SetBounds(Left(), Top(), width + frame.Left + frame.Right, height + frame.Top + frame.Bottom);
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
  if (style == borderStyle_) {
    return;
  }
  borderStyle_ = style;
  Changed(TChange::Appearance);
  // The client fields stay, so the outer size changes with the frame: 200 by 150 under bsSingle
  // becomes 202 by 156 under bsSizeToolWin.
  TControl::SetBounds(Left(), Top(), Width(), Height());
}

void TForm::SetPosition(TPosition position) {
  if (position != position_) {
    position_ = position;
    Changed(TChange::Appearance);
  }
}

void TForm::SetCaption(const std::string& caption) {
  if (caption != caption_) {
    caption_ = caption;
    Changed(TChange::Text);
  }
}

void TForm::SetIcon(const TBitmap& icon) {
  icon_ = icon;
  Changed(TChange::Appearance);
}

void TForm::SetVisible(bool visible) {
  if (creating_) {
    visibleAtCreation_ = visible;
    return;
  }
  if (visible == Visible()) {
    return;
  }
  if (visible) {
    // Centring happens once, before the flag is set: a screen of 1024 by 768 and a form of 200 by
    // 150 give left 412 and top 309.
    if (!shownBefore_) {
      shownBefore_ = true;
      if (position_ == poDesktopCenter) {
        SetBounds((Screen->Width() - Width()) / 2, (Screen->Height() - Height()) / 2, Width(), Height());
      }
    }
    TControl::SetVisible(true);
    if (OnShow) {
      OnShow(this);
    }
  } else {
    TControl::SetVisible(false);
    if (OnHide) {
      OnHide(this);
    }
  }
}

void TForm::Show() {
  SetVisible(true);
  if (!creating_) {
    Changed(TChange::BringToFront);
  }
}

void TForm::SetActiveControl(TWinControl* control) {
  // A control of another form is ignored entirely; nullptr clears the choice.
  if (control && control->ParentForm() != this) return;
  activeControl_ = control;
  SetVisible(true);
  if (!creating_) Changed(TChange::Focus);
}

void TForm::Close() {
  bool canClose = true;
  if (OnCloseQuery) {
    OnCloseQuery(this, canClose);
  }
  if (!canClose) {
    return;
  }
  TCloseAction action = caHide;
  if (OnClose) {
    OnClose(this, action);
  }
  if (action == caNone) {
    return;
  }
  // Closing the main form ends the loop instead of hiding the form.
  if (Application->MainForm() == this) {
    Application->Terminate();
  } else {
    Hide();
  }
}

void TForm::UserClose() {
  Application->DispatchInput([this] { Close(); });
}

void TForm::UserMoveResize(int left, int top, int width, int height) {
  // Dispatch rather than DispatchInput lets the new place apply while a dialog is open; moved is
  // read before SetBounds, so OnMove needs a changed position.
  Application->Dispatch([&] {
    const bool moved = left != Left() || top != Top();
    SetBounds(left, top, width, height);
    if (moved && OnMove) OnMove(this);
  });
}

bool TForm::UserKeyDown(int key, TShiftState shift) {
  if (!OnKeyDown || !EnabledInTree()) return false;
  Application->DispatchInput([&] { OnKeyDown(this, key, shift); });
  // The handler gets key by reference and consumes it by setting it to 0; if the guard refuses the
  // call, key keeps its value.
  return key == 0;
}

void TForm::UserMouseWheel(int delta, int x, int y, TShiftState shift) {
  if (!OnMouseWheel || !EnabledInTree()) return;
  Application->DispatchInput([&] { OnMouseWheel(this, shift, delta, x, y); });
}

void TForm::UserDropFiles(const std::vector<std::string>& paths) {
  if (!OnDropFiles || paths.empty() || !EnabledInTree()) return;
  Application->DispatchInput([&] { OnDropFiles(this, paths); });
}

TControl* TForm::MouseTarget(int x, int y) {
  TControl* capture = Application->MouseCapture();
  // A capture held by a control on another form is ignored here.
  if (capture != nullptr && capture->ParentForm() == this) {
    return capture;
  }
  return ControlAtPos(x, y);
}

void TForm::UserMouseDown(int x, int y, TMouseButton button) {
  if (TControl* target = MouseTarget(x, y)) {
    const TPoint origin = target->OriginInForm();
    // The client point less the target's origin: a control at (10, 20) clicked at (15, 25) gets
    // (5, 5); a captured control can receive negative values.
    target->MouseDown(x - origin.X, y - origin.Y, button);
  }
}

void TForm::UserMouseMove(int x, int y) {
  if (TControl* target = MouseTarget(x, y)) {
    const TPoint origin = target->OriginInForm();
    target->MouseMove(x - origin.X, y - origin.Y);
  } else {
    // No target means the point lies outside the form.
    UserMouseLeave();
  }
}

void TForm::UserMouseLeave() {
  const TControl* pointer = Application->PointerControl();
  // Only a pointer control on this form is cleared, leaving other windows' tracking alone.
  if (pointer != nullptr && pointer->ParentForm() == this) Application->PointerOver(nullptr);
}

void TForm::UserMouseUp(int x, int y, TMouseButton button) {
  if (TControl* target = MouseTarget(x, y)) {
    const TPoint origin = target->OriginInForm();
    target->MouseUp(x - origin.X, y - origin.Y, button);
  }
}

void TForm::BoundsChanged(int oldWidth, int oldHeight) {
  TWinControl::BoundsChanged(oldWidth, oldHeight);
  if ((Width() != oldWidth || Height() != oldHeight) && OnResize) {
    OnResize(this);
  }
}

void TForm::SetAutoSizeExtent(int clientRight, int clientBottom, bool width, bool height) {
  SetClientSize(width ? clientRight : clientWidth_, height ? clientBottom : clientHeight_);
}

}  // namespace platform::forms
