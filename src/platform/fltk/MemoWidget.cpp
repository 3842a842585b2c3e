/*
 * An Fl_Text_Editor that owns its buffer, reports only user edits through OnUserEdit, and runs
 * typed or pasted text through Filter. handle picks out the events that insert text and
 * InsertFiltered applies the filter. The buffer's modify callback, Modified, reports each change
 * unless settingText_ marks it as the program's own.
 */
#include "platform/fltk/MemoWidget.h"

#include <FL/Fl.H>
#include <FL/fl_ask.H>

namespace platform::fltk {

MemoWidget::MemoWidget(int x, int y, int w, int h) : Fl_Text_Editor(x, y, w, h) {
  buffer(&buffer_);
  buffer_.add_modify_callback(&MemoWidget::Modified, this);
  wrap_mode(WRAP_AT_BOUNDS, 0);
}

MemoWidget::~MemoWidget() {
  buffer_.remove_modify_callback(&MemoWidget::Modified, this);
  // The base display is destroyed after buffer_, so the display is detached from the buffer first.
  buffer(nullptr);
}

void MemoWidget::SetText(const std::string& text) {
  // Equal text leaves the buffer, and its cursor, untouched.
  if (text == Text()) return;
  settingText_ = true;
  buffer_.text(text.c_str());
  settingText_ = false;
}

std::string MemoWidget::Text() const {
  // text() is non-const and returns a malloc'd copy that the caller must free.
  char* text = const_cast<Fl_Text_Buffer&>(buffer_).text();
  std::string copy = text;
  free(text);
  return copy;
}

void MemoWidget::SetWordWrap(bool wrap) {
  wrap_mode(wrap ? WRAP_AT_BOUNDS : WRAP_NONE, 0);
}

void MemoWidget::SetScrollBars(bool shown) {
  scrollbar_width(shown ? Fl::scrollbar_size() : 0);
  redraw();
}

void MemoWidget::Modified(int, int inserted, int deleted, int, const char*, void* self) {
  auto& memo = *static_cast<MemoWidget*>(self);
  // Selection-only or restyle callbacks insert and delete nothing, so they are skipped.
  if (memo.settingText_ || (inserted == 0 && deleted == 0) || !memo.OnUserEdit) return;
  memo.OnUserEdit(memo.Text());
}

int MemoWidget::InsertFiltered(int event) {
  const std::string offered(Fl::event_text(), std::size_t(Fl::event_length()));
  const std::string accepted = Filter(offered);
  if (accepted == offered) return Fl_Text_Editor::handle(event);
  // Refused text swallows the event; only a keystroke beeps, while a refused paste is silent.
  if (accepted.empty()) {
    if (event == FL_KEYBOARD) fl_beep();
    return 1;
  }
  if (buffer_.selected()) buffer_.remove_selection();
  insert(accepted.c_str());
  show_insert_position();
  return 1;
}

int MemoWidget::handle(int event) {
  // Tab and Shift+Tab move the keyboard on, as in any other control of the window.
  if (event == FL_KEYBOARD && Fl::event_key() == FL_Tab && !(Fl::event_state() & (FL_CTRL | FL_ALT | FL_META)))
    return 0;
  // Counts as inserting text: a paste, or a key whose text starts with a printable byte and
  // carries no Ctrl, Alt or Meta. Keys whose text starts with a control byte go to the editor
  // unfiltered.
  const bool insertsText = (event == FL_PASTE) || (event == FL_KEYBOARD && Fl::event_length() > 0 &&
                                                   static_cast<unsigned char>(Fl::event_text()[0]) >= 0x20 &&
                                                   !(Fl::event_state() & (FL_CTRL | FL_ALT | FL_META)));
  if (insertsText && Filter) return InsertFiltered(event);
  return Fl_Text_Editor::handle(event);
}

}  // namespace platform::fltk
