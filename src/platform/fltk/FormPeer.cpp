/*
 * Provides a form's peer. FormPeer owns a FormWindow, made before the base WidgetPeer takes it,
 * and serves as the group into which child control widgets go. The changes a form reports arrive
 * in Apply, which maps caption, colour, icon and bounds onto the window and gives the keyboard on
 * bring-to-front and focus requests. ApplyBounds places the window at the client origin and then
 * re-applies the bounds of each child control that has a peer.
 */
#include "platform/fltk/FormPeer.h"

#include <FL/Fl_RGB_Image.H>

#include <vector>

#include "platform/fltk/FltkColor.h"
#include "platform/fltk/FormWindow.h"
#include "platform/forms/Form.h"

namespace platform::fltk {

using platform::forms::TChange;
using platform::forms::TForm;
using platform::forms::TFormFrame;
using enum platform::forms::TFormBorderStyle;
using platform::graphics::BlueOf;
using platform::graphics::GreenOf;
using platform::graphics::RedOf;
using platform::graphics::TBitmap;
using platform::graphics::TColor;

namespace {

class FormPeer : public WidgetPeer {
public:
  // NewWindow runs inside the base initializer, so window_ binds to the widget the base holds,
  // cast back to the FormWindow it was made as.
  explicit FormPeer(TForm& form) : WidgetPeer(form, NewWindow(form)), form_(form), window_(static_cast<FormWindow&>(*widget_)) {
    holdsChildWidgets_ = true;
  }
  Fl_Group* ChildGroup() const override { return &window_; }

  void ApplyBounds() override {
    const TFormFrame frame = form_.Frame();
    window_.Place(form_.Left() + frame.Left, form_.Top() + frame.Top, form_.ClientWidth(), form_.ClientHeight(),
                  form_.BorderStyle() == bsSizeToolWin);
    for (int i = 0; i < form_.ControlCount(); ++i)
      if (WidgetPeer* child = PeerOf(*form_.Controls(i))) child->ApplyBounds();
  }

protected:
  void Apply(TChange change) override {
    switch (change) {
    case TChange::Text:
      window_.SetCaption(form_.Caption());
      break;
    case TChange::Color:
      window_.color(ToFlColor(form_.Color()));
      window_.redraw();
      break;
    case TChange::Appearance:
      ApplyIcon();
      // A new appearance may bring a new border style, which changes both the frame offsets and
      // the user-sizable flag that Place receives.
      ApplyBounds();
      break;
    case TChange::BringToFront:
      if (form_.Visible()) window_.TakeKeyboard();
      break;
    case TChange::Focus:
      // A focus request on a hidden form does nothing; on a shown one the window takes the
      // keyboard first, then the active control's widget takes focus.
      if (!form_.Visible()) break;
      window_.TakeKeyboard();
      if (form_.ActiveControl())
        if (WidgetPeer* peer = PeerOf(*form_.ActiveControl())) peer->Widget()->take_focus();
      break;
    default:
      break;
    }
  }

private:
  // A tool window stands above the program's main window, as its owner's tool windows do.
  static FormWindow* NewWindow(TForm& form) {
    // Clearing the current group keeps the new window from being added as a child of whatever FLTK
    // group is still open.
    Fl_Group::current(nullptr);
    const TFormFrame frame = form.Frame();
    auto* window = new FormWindow(form, form.Left() + frame.Left, form.Top() + frame.Top, form.ClientWidth(),
                                  form.ClientHeight());
    if (form.BorderStyle() == bsSizeToolWin) window->set_non_modal();
    return window;
  }

  void ApplyIcon() {
    const TBitmap& icon = form_.Icon();
    // An empty icon leaves the window's icon as it was.
    if (icon.Width() <= 0 || icon.Height() <= 0) return;
    std::vector<unsigned char> rgba;
    rgba.reserve(std::size_t(icon.Width() * icon.Height() * 4));
    for (int y = 0; y < icon.Height(); ++y)
      for (int x = 0; x < icon.Width(); ++x) {
        const TColor color = icon.Pixel(x, y);
        // Each pixel becomes four bytes, row by row, with alpha always 255, so the icon is fully
        // opaque.
        rgba.insert(rgba.end(), {RedOf(color), GreenOf(color), BlueOf(color), 255});
      }
    // The window keeps its own copy of the icon.
    const Fl_RGB_Image image(rgba.data(), icon.Width(), icon.Height(), 4);
    window_.icon(&image);
  }

  TForm& form_;
  FormWindow& window_;
};

}

std::unique_ptr<WidgetPeer> MakeFormPeer(TForm& form) { return std::make_unique<FormPeer>(form); }

}  // namespace platform::fltk
