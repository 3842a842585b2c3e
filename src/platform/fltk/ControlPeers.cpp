/*
 * Builds the FLTK peer for each form control. A factory function makes a peer, whose constructor
 * creates the matching widget at the control's form position and size, outside any group. The peer
 * then mirrors the model into the widget through Apply, one TChange at a time, handling the
 * changes it knows and ignoring the rest. Clicks, selections and scroll moves go the other way:
 * widget callbacks hand the model's user method to Application->Dispatch instead of calling it
 * inside the callback. TypedPeer keeps typed references to the model and the widget so that each
 * Apply reads one and sets the other.
 */
#include "platform/fltk/ControlPeers.h"

#include <FL/Fl_Box.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Scrollbar.H>

#include <algorithm>

#include "platform/fltk/CheckWidget.h"
#include "platform/fltk/ClassicBoxes.h"
#include "platform/fltk/ClassicButton.h"
#include "platform/fltk/FltkColor.h"
#include "platform/fltk/Fonts.h"
#include "platform/fltk/ImageWidget.h"
#include "platform/fltk/PanelWidget.h"
#include "platform/fltk/SpeedButtonWidget.h"
#include "platform/fltk/StaticTextWidget.h"
#include "platform/fltk/TextDrawing.h"
#include "platform/forms/Application.h"
#include "platform/forms/Bevel.h"
#include "platform/forms/Button.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/Panel.h"
#include "platform/forms/RadioButton.h"
#include "platform/forms/ScrollBar.h"
#include "platform/forms/SpeedButton.h"
#include "platform/forms/StaticText.h"

namespace platform::fltk {

using platform::forms::Application;
using platform::forms::TAlignment;
using platform::forms::TBevel;
using platform::forms::TBevelCut;
using platform::forms::TBevelShape;
using platform::forms::TBevelStyle;
using platform::forms::TButton;
using platform::forms::TChange;
using platform::forms::TCheckableControl;
using platform::forms::TCheckBox;
using platform::forms::TComboBox;
using platform::forms::TControl;
using platform::forms::TImage;
using platform::forms::TLabel;
using platform::forms::TPanel;
using platform::forms::TRadioButton;
using platform::forms::TScrollBar;
using platform::forms::TSpeedButton;
using platform::forms::TStaticBorderStyle;
using platform::forms::TStaticText;
using enum platform::forms::TAlignment;
using enum platform::forms::TBevelCut;
using enum platform::forms::TBevelShape;
using enum platform::forms::TBevelStyle;
using enum platform::forms::TScrollBarKind;
using enum platform::forms::TStaticBorderStyle;
using platform::graphics::TBitmap;
using platform::graphics::TPoint;

namespace {

// taCenter and any unlisted value give centred text.
Fl_Align ToFlAlign(TAlignment alignment) {
  switch (alignment) {
  case taLeftJustify:
    return FL_ALIGN_LEFT;
  case taRightJustify:
    return FL_ALIGN_RIGHT;
  case taCenter:
    break;
  }
  return FL_ALIGN_CENTER;
}

// bvNone and any unlisted value switch the bevel off.
BevelStyle ToBevelStyle(TBevelCut cut) {
  switch (cut) {
  case bvRaised:
    return BevelStyle::Raised;
  case bvLowered:
    return BevelStyle::Lowered;
  case bvNone:
    break;
  }
  return BevelStyle::Off;
}

// The widget is created outside any group; the factory inserts it into its parent's.
template <class W, class... Args>
W* NewWidget(const TControl& control, Args... args) {
  // Clearing the current group stops the FLTK widget constructor from adding the widget to
  // whatever group is being built.
  Fl_Group::current(nullptr);
  const TPoint origin = control.OriginInForm();
  // The position is the control's origin in the form, not in its parent, matching FLTK's
  // window-relative coordinates for all widgets.
  return new W(args..., origin.X, origin.Y, control.Width(), control.Height());
}

template <class C, class W>
class TypedPeer : public WidgetPeer {
public:
  // view_ refers to the same widget that NewWidget created and that was handed to WidgetPeer.
  TypedPeer(C& control, W* widget) : WidgetPeer(control, widget), model_(control), view_(*widget) {}

protected:
  C& model_;
  W& view_;
};

class PanelPeer : public TypedPeer<TPanel, PanelWidget> {
public:
  // Marks the peer as holding child widgets and gives the panel widget itself as the group for
  // them.
  explicit PanelPeer(TPanel& panel) : TypedPeer(panel, NewWidget<PanelWidget>(panel)) { holdsChildWidgets_ = true; }
  Fl_Group* ChildGroup() const override { return &view_; }

protected:
  void Apply(TChange change) override {
    // An appearance change also resets the caption, because SetCaption carries the alignment
    // together with the text.
    if (change == TChange::Appearance)
      view_.SetBevels(ToBevelStyle(model_.BevelOuter()), ToBevelStyle(model_.BevelInner()), model_.BevelWidth(),
                      model_.BorderWidth());
    if (change == TChange::Appearance || change == TChange::Text)
      view_.SetCaption(model_.Caption(), ToFlAlign(model_.Alignment()));
    if (change == TChange::Color) view_.SetFace(model_.Color());
  }
};

class ImagePeer : public TypedPeer<TImage, ImageWidget> {
public:
  explicit ImagePeer(TImage& image) : TypedPeer(image, NewWidget<ImageWidget>(image)) {}

protected:
  void Apply(TChange change) override {
    // Without a picture, a null source is passed instead of model_.Source().
    if (change == TChange::Picture)
      view_.SetSource(model_.HasPicture() ? model_.Source() : nullptr, model_.Transparent());
  }
};

class StaticTextPeer : public TypedPeer<TStaticText, StaticTextWidget> {
public:
  explicit StaticTextPeer(TStaticText& text) : TypedPeer(text, NewWidget<StaticTextWidget>(text)) {}

protected:
  void Apply(TChange change) override {
    if (change == TChange::Text) view_.SetText(model_.Caption());
    if (change == TChange::Color) view_.SetFace(model_.Color());
    if (change == TChange::Appearance) {
      view_.SetAlignment(ToFlAlign(model_.Alignment()));
      const TStaticBorderStyle border = model_.BorderStyle();
      // Any border style other than sunken or single shows no border.
      view_.SetBorder(border == sbsSunken   ? StaticTextWidget::Border::Sunken
                      : border == sbsSingle ? StaticTextWidget::Border::Single
                                            : StaticTextWidget::Border::Off);
    }
  }
};

// A label sizes itself to its caption, as the old platform's labels did, so a caption that this
// font sets wider than the designed one is neither cut nor drawn smaller (the text keeps a
// pixel clear on either side of its field).
class LabelPeer : public TypedPeer<TLabel, StaticTextWidget> {
public:
  explicit LabelPeer(TLabel& label) : TypedPeer(label, NewWidget<StaticTextWidget>(label)) {}

  // After the base bounds, the widget is widened to the caption width plus two pixels when that is
  // wider, and never narrowed. E.g. a 40-pixel field with a 45-pixel caption becomes 47 wide.
  void ApplyBounds() override {
    TypedPeer::ApplyBounds();
    const int textWidth = TextWidth(model_.Caption(), view_.labelfont(), view_.labelsize()) + 2;
    if (textWidth > view_.w()) view_.size(textWidth, view_.h());
  }

protected:
  void Apply(TChange change) override {
    if (change == TChange::Text) view_.SetText(model_.Caption());
    if (change == TChange::Color) view_.SetFace(model_.Color());
    if (change == TChange::Appearance) view_.SetAlignment(ToFlAlign(model_.Alignment()));
    // A new text or font can change the caption's width, so the bounds are worked out again.
    if (change == TChange::Text || change == TChange::Font) ApplyBounds();
  }
};

// A bevel is FLTK's plain box in the classic box style of its shape, drawn over the parent.
ClassicBox BevelBox(TBevelShape shape, TBevelStyle style) {
  // bsRightLine and any unlisted shape fall through to the right-line boxes after the switch.
  const bool lowered = style == bsLowered;
  switch (shape) {
  case bsBox:
    return lowered ? ClassicBox::LoweredFrame : ClassicBox::RaisedFrame;
  case bsFrame:
    return lowered ? ClassicBox::EtchedFrame : ClassicBox::BumpFrame;
  case bsTopLine:
    return lowered ? ClassicBox::LoweredTopLine : ClassicBox::RaisedTopLine;
  case bsBottomLine:
    return lowered ? ClassicBox::LoweredBottomLine : ClassicBox::RaisedBottomLine;
  case bsLeftLine:
    return lowered ? ClassicBox::LoweredLeftLine : ClassicBox::RaisedLeftLine;
  case bsRightLine:
    break;
  }
  return lowered ? ClassicBox::LoweredRightLine : ClassicBox::RaisedRightLine;
}

class BevelPeer : public TypedPeer<TBevel, Fl_Box> {
public:
  explicit BevelPeer(TBevel& bevel) : TypedPeer(bevel, NewWidget<Fl_Box>(bevel)) { view_.clear_visible_focus(); }

protected:
  void Apply(TChange change) override {
    if (change != TChange::Appearance) return;
    view_.box(BoxType(BevelBox(model_.Shape(), model_.Style())));
    // The box leaves the parent's face showing: the parent repaints, so no old edge stays.
    RedrawArea();
  }
};

class SpeedButtonPeer : public TypedPeer<TSpeedButton, SpeedButtonWidget> {
public:
  explicit SpeedButtonPeer(TSpeedButton& button) : TypedPeer(button, NewWidget<SpeedButtonWidget>(button)) {
    // The lambda holds the model by reference and defers the click through Dispatch instead of
    // running it inside the FLTK callback.
    view_.OnClick = [&button] { Application->Dispatch([&button] { button.UserClick(); }); };
  }

protected:
  void Apply(TChange change) override {
    if (change == TChange::Text) view_.SetCaption(model_.Caption());
    if (change == TChange::Down) view_.SetDown(model_.Down());
    if (change == TChange::Color) view_.SetFace(model_.Color());
    if (change == TChange::Appearance) {
      view_.SetFlat(model_.Flat());
      const TBitmap& glyph = model_.Glyph();
      // A glyph with no width or no height counts as none and is passed as null.
      view_.SetGlyph(glyph.Width() > 0 && glyph.Height() > 0 ? &glyph : nullptr);
    }
  }
};

class CheckPeer : public TypedPeer<TCheckableControl, CheckWidget> {
public:
  CheckPeer(TCheckableControl& control, CheckWidget::Kind kind)
      : TypedPeer(control, NewWidget<CheckWidget>(control, kind)) {
    view_.OnClick = [&control] { Application->Dispatch([&control] { control.UserClick(); }); };
  }

protected:
  void Apply(TChange change) override {
    if (change == TChange::Text) view_.SetCaption(model_.Caption());
    if (change == TChange::Checked) view_.SetChecked(model_.Checked());
    if (change == TChange::Color) view_.SetFace(model_.Color());
    // Only taLeftJustify puts the caption on the left; every other alignment keeps it on the
    // right.
    if (change == TChange::Appearance) view_.SetCaptionLeft(model_.Alignment() == taLeftJustify);
  }
};

class ButtonPeer : public TypedPeer<TButton, ClassicButton> {
public:
  explicit ButtonPeer(TButton& button) : TypedPeer(button, NewWidget<ClassicButton>(button)) {
    view_.OnClick = [&button] { Application->Dispatch([&button] { button.UserClick(); }); };
  }

protected:
  void Apply(TChange change) override {
    // Only the caption is mirrored; this peer ignores colour and other changes.
    if (change == TChange::Text) view_.SetCaption(model_.Caption());
  }
};

// Menu texts are paths to FLTK: '/', '\\', '&' and '_' need escaping to show as they are.
std::string MenuLabel(const std::string& text) {
  // '&' is doubled and '/', '\\' and '_' get a backslash in front, e.g. "a/b&c" becomes "a\/b&&c".
  std::string label;
  for (char c : text) {
    if (c == '/' || c == '\\' || c == '_') label += '\\';
    if (c == '&') label += '&';
    label += c;
  }
  return label;
}

class ComboBoxPeer : public TypedPeer<TComboBox, Fl_Choice> {
public:
  explicit ComboBoxPeer(TComboBox& box) : TypedPeer(box, NewWidget<Fl_Choice>(box)) {
    view_.down_box(FL_FLAT_BOX);
    // FL_WHEN_NOT_CHANGED makes picking the already selected item call back as well.
    view_.when(FL_WHEN_RELEASE | FL_WHEN_NOT_CHANGED);
    view_.callback([](Fl_Widget* widget, void* data) {
      auto& model = *static_cast<TComboBox*>(data);
      const int index = static_cast<Fl_Choice*>(widget)->value();
      // The index is captured by value, so the dispatched call uses the selection made at callback
      // time.
      Application->Dispatch([&model, index] { model.UserSelect(index); });
    }, &box);
  }

protected:
  void Apply(TChange change) override {
    if (change == TChange::Font) {
      // The menu text takes the font, size and colour already set for the widget's label.
      view_.textfont(view_.labelfont());
      view_.textsize(view_.labelsize());
      view_.textcolor(view_.labelcolor());
    }
    if (change == TChange::Color) view_.color(ToFlColor(model_.Color()));
    if (change == TChange::Items) {
      view_.clear();
      // Each item is escaped, so FLTK shows it as typed rather than reading it as a submenu path.
      for (const std::string& item : model_.Items()) view_.add(MenuLabel(item).c_str(), 0, nullptr, nullptr, 0);
    }
    if (change == TChange::Items || change == TChange::ItemIndex) {
      const int index = model_.ItemIndex();
      // FLTK's size() counts the menu's terminating item, so three items give size 4 and valid
      // indices 0 to 2. Any other index, such as -1, clears the selection.
      if (index >= 0 && index < view_.size() - 1)
        view_.value(index);
      else
        view_.value(static_cast<const Fl_Menu_Item*>(nullptr));
      view_.redraw();
    }
  }
};

class ScrollBarPeer : public TypedPeer<TScrollBar, Fl_Scrollbar> {
public:
  explicit ScrollBarPeer(TScrollBar& bar) : TypedPeer(bar, NewWidget<Fl_Scrollbar>(bar)) {
    // The keys pan through the form (Home, End); a focused bar would take the arrow keys.
    view_.clear_visible_focus();
    view_.callback([](Fl_Widget* widget, void* data) {
      auto& model = *static_cast<TScrollBar*>(data);
      const int position = int(static_cast<Fl_Scrollbar*>(widget)->value());
      // A callback that leaves the position where the model already has it dispatches nothing.
      if (position != model.Position()) Application->Dispatch([&model, position] { model.UserSetPosition(position); });
    }, &bar);
  }

protected:
  void Apply(TChange change) override {
    if (change == TChange::Appearance) view_.type(model_.Kind() == sbHorizontal ? FL_HORIZONTAL : FL_VERTICAL);
    if (change == TChange::Scroll || change == TChange::Appearance) {
      // Positions run from Min to Max; the thumb is PageSize long (at least one step).
      const int size = std::max(model_.PageSize(), 1);
      // FLTK takes the position, the thumb size, the first value and the total. The total is Max -
      // Min + size so that the thumb's start can reach Max, e.g. Min 0, Max 100 and PageSize 10
      // give a total of 110.
      view_.value(model_.Position(), size, model_.Min(), model_.Max() - model_.Min() + size);
      // A SmallChange below 1 still moves one step per arrow click.
      view_.linesize(std::max(model_.SmallChange(), 1));
      view_.redraw();
    }
  }
};

}

// Each factory makes one peer for its control type; radio buttons and check boxes share CheckPeer
// and differ only in Kind.
std::unique_ptr<WidgetPeer> MakePanelPeer(TPanel& panel) { return std::make_unique<PanelPeer>(panel); }
std::unique_ptr<WidgetPeer> MakeImagePeer(TImage& image) { return std::make_unique<ImagePeer>(image); }
std::unique_ptr<WidgetPeer> MakeStaticTextPeer(TStaticText& text) { return std::make_unique<StaticTextPeer>(text); }
std::unique_ptr<WidgetPeer> MakeLabelPeer(TLabel& label) { return std::make_unique<LabelPeer>(label); }
std::unique_ptr<WidgetPeer> MakeBevelPeer(TBevel& bevel) { return std::make_unique<BevelPeer>(bevel); }
std::unique_ptr<WidgetPeer> MakeSpeedButtonPeer(TSpeedButton& button) {
  return std::make_unique<SpeedButtonPeer>(button);
}
std::unique_ptr<WidgetPeer> MakeRadioButtonPeer(TRadioButton& button) {
  return std::make_unique<CheckPeer>(button, CheckWidget::Kind::Radio);
}
std::unique_ptr<WidgetPeer> MakeCheckBoxPeer(TCheckBox& box) {
  return std::make_unique<CheckPeer>(box, CheckWidget::Kind::CheckBox);
}
std::unique_ptr<WidgetPeer> MakeButtonPeer(TButton& button) { return std::make_unique<ButtonPeer>(button); }
std::unique_ptr<WidgetPeer> MakeComboBoxPeer(TComboBox& box) { return std::make_unique<ComboBoxPeer>(box); }
std::unique_ptr<WidgetPeer> MakeScrollBarPeer(TScrollBar& bar) { return std::make_unique<ScrollBarPeer>(bar); }

}  // namespace platform::fltk
