/*
 * Connects a TMemo to a MemoWidget. Text goes to the editor with LF line breaks and comes back
 * with CR LF, and typed input is filtered by the memo before it is inserted. Each user edit is
 * handed to the memo through Application->Dispatch. Model changes reach the editor through Apply,
 * and a zero-delay timeout resyncs the editor when the memo holds other text than the editor
 * shows.
 */
#include "platform/fltk/MemoPeer.h"

#include <FL/Fl.H>

#include "platform/fltk/ClassicBoxes.h"
#include "platform/fltk/FltkColor.h"
#include "platform/fltk/MemoWidget.h"
#include "platform/forms/Application.h"
#include "platform/forms/Memo.h"

namespace platform::fltk {

using platform::forms::Application;
using enum platform::forms::TScrollStyle;
using platform::forms::TChange;
using platform::forms::TMemo;
using platform::graphics::TPoint;

// CR LF and a lone CR both become LF, and a lone LF stays: "a\r\nb\rc" gives "a\nb\nc".
std::string ToEditorText(const std::string& modelText) {
  std::string text;
  text.reserve(modelText.size());
  for (std::size_t i = 0; i < modelText.size(); ++i) {
    if (modelText[i] == '\r') {
      text += '\n';
      if (i + 1 < modelText.size() && modelText[i + 1] == '\n') ++i;
    } else {
      text += modelText[i];
    }
  }
  return text;
}

std::string ToModelText(const std::string& editorText) {
  std::string text;
  // Reserves room for one added CR per sixteen characters of editor text.
  text.reserve(editorText.size() + editorText.size() / 16);
  for (char c : editorText) {
    if (c == '\n') text += '\r';
    text += c;
  }
  return text;
}

namespace {

class MemoPeer : public WidgetPeer {
public:
  explicit MemoPeer(TMemo& memo) : WidgetPeer(memo, NewEditor(memo)), memo_(memo), view_(static_cast<MemoWidget&>(*widget_)) {
    view_.box(BoxType(ClassicBox::Field));
    // Offered text goes through the memo's Accepted, with the editor's line breaks restored on the
    // way back. InsertFiltered compares the result with what was offered.
    view_.Filter = [&memo](const std::string& typed) { return ToEditorText(memo.Accepted(typed)); };
    view_.OnUserEdit = [this](const std::string& text) {
      Application->Dispatch([this, text] { memo_.UserEdit(ToModelText(text)); });
      // Should the model have kept other text than the editor shows, the editor follows it
      // once the buffer has finished its own change.
      if (ToEditorText(memo_.Text()) != text) Fl::add_timeout(0.0, &MemoPeer::Resync, this);
    };
  }
  // Drops any pending Resync so the timeout never runs on a destroyed peer.
  ~MemoPeer() override { Fl::remove_timeout(&MemoPeer::Resync, this); }

protected:
  // Each kind of change updates only its own aspect of the editor. On a font change, the text
  // font, size and colour take the label's.
  void Apply(TChange change) override {
    if (change == TChange::Text) view_.SetText(ToEditorText(memo_.Text()));
    if (change == TChange::Color) {
      view_.color(ToFlColor(memo_.Color()));
      view_.redraw();
    }
    if (change == TChange::Font) {
      view_.textfont(view_.labelfont());
      view_.textsize(view_.labelsize());
      view_.textcolor(view_.labelcolor());
      view_.redraw();
    }
    if (change == TChange::Appearance) {
      view_.SetWordWrap(memo_.WordWrap());
      view_.SetScrollBars(memo_.ScrollBars() != ssNone);
    }
  }

private:
  static void Resync(void* self) {
    auto& peer = *static_cast<MemoPeer*>(self);
    peer.view_.SetText(ToEditorText(peer.memo_.Text()));
  }

  static MemoWidget* NewEditor(const TMemo& memo) {
    // Clearing the current group keeps FLTK from adding the editor to whatever group is open;
    // InsertIntoParent places it later.
    Fl_Group::current(nullptr);
    const TPoint origin = memo.OriginInForm();
    return new MemoWidget(origin.X, origin.Y, memo.Width(), memo.Height());
  }

  TMemo& memo_;
  MemoWidget& view_;
};

}

std::unique_ptr<WidgetPeer> MakeMemoPeer(TMemo& memo) { return std::make_unique<MemoPeer>(memo); }

}  // namespace platform::fltk
