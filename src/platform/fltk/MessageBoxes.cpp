/*
 * Builds and runs a small modal message box with an icon, the text and one or two buttons, and
 * sets the labels of FLTK's own dialogs and file chooser through Tr. RunMessageBox measures the
 * text to size the window, then places it. It spins Fl::wait until a button or the window callback
 * stores the answer in a BoxState on its stack and hides the window.
 */
#include "platform/fltk/MessageBoxes.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_File_Chooser.H>
#include <FL/Fl_Return_Button.H>
#include <FL/fl_ask.H>
#include <FL/fl_draw.H>

#include <algorithm>

#include "platform/fltk/FltkColor.h"
#include "platform/fltk/Fonts.h"
#include "platform/forms/MessageBox.h"
#include "platform/system/Translation.h"

namespace platform::fltk {

using platform::forms::IDNO;
using platform::forms::IDOK;
using platform::forms::IDYES;
using platform::forms::MB_ICONQUESTION;
using platform::forms::MB_YESNO;
using platform::graphics::clBtnFace;
using platform::system::Tr;

// These assign FLTK's global labels and message font, so they apply to dialogs shown after the
// call.
void LocalizeFltkDialogs() {
  fl_yes = Tr("Да");
  fl_no = Tr("Нет");
  fl_ok = Tr("ОК");
  fl_cancel = Tr("Отмена");
  fl_close = Tr("Закрыть");
  fl_message_font(SansFont(false), 13);
  Fl_File_Chooser::add_favorites_label = Tr("Добавить в избранное");
  Fl_File_Chooser::all_files_label = Tr("Все файлы (*)");
  Fl_File_Chooser::custom_filter_label = Tr("Свой фильтр");
  Fl_File_Chooser::existing_file_label = Tr("Выберите существующий файл.");
  Fl_File_Chooser::favorites_label = Tr("Избранное");
  Fl_File_Chooser::filename_label = Tr("Имя файла:");
  Fl_File_Chooser::filesystems_label = Tr("Файловые системы");
  Fl_File_Chooser::hidden_label = Tr("Скрытые файлы");
  Fl_File_Chooser::manage_favorites_label = Tr("Управление избранным");
  Fl_File_Chooser::new_directory_label = Tr("Новая папка:");
  Fl_File_Chooser::new_directory_tooltip = Tr("Создать папку");
  Fl_File_Chooser::preview_label = Tr("Просмотр");
  Fl_File_Chooser::save_label = Tr("Сохранить");
  Fl_File_Chooser::show_label = Tr("Тип файлов:");
}

namespace {

// Layout sizes, in pixels.
constexpr int Margin = 12;
constexpr int IconSize = 32;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 23;
constexpr int ButtonGap = 6;
constexpr Fl_Fontsize TextSize = 13;
// FLTK draws a left-aligned label this far inside its box on either side.
constexpr int LabelInset = 3;

// Shared by the button and window callbacks through their user-data pointer. It lives on
// RunMessageBox's stack, which outlasts the wait loop.
struct BoxState {
  Fl_Window* window = nullptr;
  bool yesNo = false;
  int answer = 0;
};

void Answer(BoxState& state, int answer) {
  state.answer = answer;
  state.window->hide();
}

}

int RunMessageBox(const std::string& text, const std::string& caption, unsigned flags, bool error,
                  Fl_Window* owner) {
  // The low four bits of flags choose the button set.
  const bool yesNo = (flags & 0xF) == MB_YESNO;
  const char* iconText = (flags & MB_ICONQUESTION) ? "?" : error ? "!" : "i";

  fl_font(SansFont(false), TextSize);
  int textWidth = 0, textHeight = 0;
  // A width of 0 measures without wrapping, so textWidth is the widest line and textHeight covers
  // every line.
  fl_measure(text.c_str(), textWidth, textHeight, 0);
  const int buttons = yesNo ? 2 : 1;
  const int buttonsWidth = buttons * ButtonWidth + (buttons - 1) * ButtonGap;
  // Example: a 200 by 30 pixel text with Yes and No gives width max(12+32+12+200+12, 12+156+12) =
  // 268 and height 12+32+12+23+12 = 91.
  const int width = std::max(Margin + IconSize + Margin + textWidth + Margin, Margin + buttonsWidth + Margin);
  const int bodyHeight = std::max(IconSize, textHeight);
  const int height = Margin + bodyHeight + Margin + ButtonHeight + Margin;

  // Centred on the owner window when it is shown, else on the screen; kept on the screen.
  int left = (Fl::w() - width) / 2;
  int top = (Fl::h() - height) / 2;
  if (owner && owner->shown()) {
    // The upper bound is held at 0 or more so clamp keeps a valid range when the box is wider or
    // taller than the screen.
    left = std::clamp(owner->x() + (owner->w() - width) / 2, 0, std::max(0, Fl::w() - width));
    top = std::clamp(owner->y() + (owner->h() - height) / 2, 0, std::max(0, Fl::h() - height));
  }
  // Clearing the current group keeps the window out of any open group; the widgets created below
  // go into the window until end().
  Fl_Group::current(nullptr);
  Fl_Double_Window window(left, top, width, height);
  window.copy_label(caption.c_str());
  window.xclass("dgrview");
  window.color(ToFlColor(clBtnFace));
  // Until it is answered, FLTK sends the program's other windows no input.
  window.set_modal();

  Fl_Box icon(Margin, Margin, IconSize, IconSize, iconText);
  icon.box(FL_THIN_UP_BOX);
  icon.color(FL_WHITE);
  icon.labelfont(FL_TIMES_BOLD);
  icon.labelsize(24);
  icon.labelcolor(error ? FL_RED : FL_BLUE);

  // The text keeps the lines it was given: the box leaves room for the label's inset, so nothing
  // wraps.
  Fl_Box message(Margin + IconSize + Margin - LabelInset, Margin, textWidth + 2 * LabelInset, bodyHeight);
  message.copy_label(text.c_str());
  message.labelfont(SansFont(false));
  message.labelsize(TextSize);
  message.align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);

  // The answer starts as No or OK, the same as Escape would give.
  BoxState state{&window, yesNo, yesNo ? IDNO : IDOK};
  const int buttonsLeft = (width - buttonsWidth) / 2;
  const int buttonsTop = height - Margin - ButtonHeight;
  // Enter answers with the first button, wherever the focus is.
  Fl_Return_Button first(buttonsLeft, buttonsTop, ButtonWidth, ButtonHeight, yesNo ? Tr("Да") : Tr("ОК"));
  first.callback([](Fl_Widget*, void* data) {
    auto& box = *static_cast<BoxState*>(data);
    Answer(box, box.yesNo ? IDYES : IDOK);
  }, &state);
  Fl_Button second(buttonsLeft + ButtonWidth + ButtonGap, buttonsTop, ButtonWidth, ButtonHeight, Tr("Нет"));
  second.callback([](Fl_Widget*, void* data) { Answer(*static_cast<BoxState*>(data), IDNO); }, &state);
  // The second button exists in every box but is shown only for Yes/No.
  if (!yesNo) second.hide();
  for (Fl_Button* button : {static_cast<Fl_Button*>(&first), &second}) {
    button->labelfont(SansFont(false));
    button->labelsize(TextSize);
  }
  // Escape and the close button answer No, or OK for a box without a choice.
  window.callback([](Fl_Widget*, void* data) {
    auto& box = *static_cast<BoxState*>(data);
    Answer(box, box.yesNo ? IDNO : IDOK);
  }, &state);
  window.end();
  window.show();
  first.take_focus();
  while (window.shown()) Fl::wait();
  return state.answer;
}

}  // namespace platform::fltk
