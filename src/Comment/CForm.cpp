/*
 * Builds the comment window's controls in code and wires their events to its own methods, leaving
 * saving and window placement to MForm. The edit state is modified_ together with a trailing "*"
 * in the caption: CmtChange sets both on the first edit, and MarkSaved clears them and copies the
 * text into stored_. ShowStored and DiscardEdit both end in MarkSaved, so loading a file's comment
 * or giving up an edit always leaves the window unmarked. A failed save only shows pnNotice, and
 * the marker stays until a later MarkSaved.
 */
#include "Comment/CForm.h"

#include "app/MForm.h"
#include "platform/forms/ControlDefinition.h"
#include "platform/system/Cp1251.h"
#include "platform/system/Translation.h"

namespace dgr {

using enum platform::forms::TAlign;
using enum platform::forms::TFormBorderStyle;
using enum platform::forms::TScrollStyle;
using platform::forms::Place;
using platform::forms::SetFont;
using platform::forms::ShowHintText;
using platform::forms::TShiftState;
using platform::forms::VK_ESCAPE;
using platform::forms::bvNone;
using platform::forms::ssCtrl;
using platform::graphics::clBtnFace;
using platform::graphics::clRed;
using platform::graphics::clWindow;
using platform::system::CanEncodeCp1251;
using platform::system::Tr;
using platform::system::TrFormat;
using platform::system::TrMark;

TCForm* CForm = nullptr;

namespace {
constexpr const char* CommentCaption = TrMark("Коментарии");
}

TCForm::TCForm() : modified_(false) {
  SetName("CForm");
  SetCaption(Tr(CommentCaption));
  SetBorderStyle(bsSizeToolWin);
  SetBounds(1125, 133, 0, 0);
  SetClientWidth(359);
  SetClientHeight(479);
  SetColor(clBtnFace);
  Font()->SetHeight(13);

  mCmt = Place<TMemo>(this, this, "mCmt", 0, 0, 359, 446);
  mCmt->SetAlign(alClient);
  mCmt->SetWordWrap(true);
  mCmt->SetScrollBars(ssNone);
  mCmt->SetColor(clWindow);
  // The comment is stored in Windows-1251: refuse what the file could not hold.
  mCmt->AcceptChar = [](char32_t c) { return c == U'\n' || c == U'\r' || CanEncodeCp1251(c); };

  Panel1 = Place<TPanel>(this, this, "Panel1", 0, 446, 359, 33);
  Panel1->SetAlign(alBottom);
  btSave = Place<TButton>(this, Panel1, "btSave", 264, 8, 89, 20);
  btSave->SetCaption(Tr("СОХРАНИТЬ"));
  ShowHintText(btSave, Tr("Записать коментарий в файл (Ctrl+S); Esc: к диаграмме"));
  SetFont(btSave, 11, true);
  cbSave = Place<TCheckBox>(this, Panel1, "cbSave", 6, 9, 219, 17);
  cbSave->SetCaption(Tr("Всегда сохранять изменения"));
  cbSave->SetChecked(true);
  pnNotice = Place<TPanel>(this, this, "pnNotice", 0, 412, 359, 34);
  pnNotice->SetAlign(alBottom);
  pnNotice->SetBevelOuter(bvNone);
  SetFont(pnNotice, 13, true, clRed);
  pnNotice->SetVisible(false);

  OnCreate = [this](TObject* s) { FormCreate(s); };
  OnHide = [this](TObject* s) { FormHide(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
  // A file dropped here is opened in the diagram window, as if dropped there.
  OnDropFiles = [](TObject* s, const std::vector<std::string>& paths) { MForm->FilesDropped(s, paths); };
  OnKeyDown = [this](TObject* s, int& key, TShiftState shift) { FormKeyDown(s, key, shift); };
  mCmt->OnChange = [this](TObject* s) { CmtChange(s); };
  btSave->OnClick = [this](TObject* s) { btSaveClick(s); };
}

// Takes the diagram window's top and height so the two windows line up, then lets MForm place
// both; MForm must already exist when this runs.
void TCForm::FormCreate(TObject*) {
  SetTop(MForm->Top());
  SetHeight(MForm->Height());
  MForm->PlaceWindows();
  mCmt->Clear();
}

// Releases the diagram window's comment button and hands a possible save to MForm, so hiding this
// window is one of the points where edits can be written.
void TCForm::FormHide(TObject*) {
  MForm->sbComent->SetDown(false);
  MForm->SaveCommentIfModified(false);
}

void TCForm::FormShow(TObject*) {}

void TCForm::CmtChange(TObject*) {
  // The modified_ check appends the star only once: a caption "C" becomes "C*" on the first
  // keystroke and stays "C*" for every later one.
  if (!modified_) SetCaption(Caption() + "*");
  modified_ = true;
}

void TCForm::btSaveClick(TObject*) { MForm->SaveComment(); }

// Ctrl+S saves; Escape gives the keyboard back to the diagram window.
void TCForm::FormKeyDown(TObject*, int& key, TShiftState shift) {
  if (key == 'S' && (shift & ssCtrl)) {
    // Goes through the button's click, so Ctrl+S and a mouse click take the same save path.
    btSave->UserClick();
  } else if (key == VK_ESCAPE) {
    MForm->Show();
  } else {
    return;
  }
  key = 0;
}

void TCForm::MarkSaved() {
  const std::string& caption = Caption();
  // Cuts the caption at the first star, undoing what CmtChange appended; substr makes the copy
  // before SetCaption replaces the caption it refers to.
  if (const auto star = caption.find('*'); star != std::string::npos) SetCaption(caption.substr(0, star));
  modified_ = false;
  stored_ = mCmt->Text();
  pnNotice->SetVisible(false);
}

void TCForm::ShowSaveProblem(const std::string& reason) {
  pnNotice->SetCaption(TrFormat("Коментарий не сохранён:\n{}", reason));
  // modified_ and the caption are left alone, so the edit still counts as unsaved.
  pnNotice->SetVisible(true);
}

void TCForm::ShowStored(const std::string& text) {
  mCmt->SetText(text);
  // MarkSaved runs after SetText, so stored_ takes the new text and the window ends unmarked even
  // if setting the text fired CmtChange.
  MarkSaved();
}

void TCForm::DiscardEdit() { ShowStored(stored_); }

}  // namespace dgr
