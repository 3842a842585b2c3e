#pragma once

#include <string>

#include "platform/forms/Forms.h"

namespace dgr {

// The comment window: an editor for the comment of the shown diagram file, docked at the right
// edge of the diagram window and hidden until a comment is shown.
class TCForm : public platform::forms::TForm {
  // The form library's classes, by the names the designed form gives them.
  using TButton = platform::forms::TButton;
  using TCheckBox = platform::forms::TCheckBox;
  using TMemo = platform::forms::TMemo;
  using TObject = platform::forms::TObject;
  using TPanel = platform::forms::TPanel;

public:
  TCForm();

  TMemo* mCmt;
  TPanel* Panel1;
  TButton* btSave;
  TCheckBox* cbSave;
  // Says why the last save failed; hidden otherwise.
  TPanel* pnNotice;

  void FormCreate(TObject* sender);
  void FormHide(TObject* sender);
  void FormShow(TObject* sender);
  void CmtChange(TObject* sender);
  void btSaveClick(TObject* sender);
  void FormKeyDown(TObject* sender, int& key, platform::forms::TShiftState shift);

  // The text has changed since it was last loaded from the file or saved into it; the caption
  // then carries the marker "*".
  bool Modified() const { return modified_; }
  // The text now matches the file: drops the marker, clears Modified and any notice.
  void MarkSaved();
  // The save failed for reason: says so, and the text keeps its marker.
  void ShowSaveProblem(const std::string& reason);
  // Shows text as the file's own comment: unmarked and unmodified.
  void ShowStored(const std::string& text);
  // Gives up an edit: back to the text last loaded or saved.
  void DiscardEdit();

private:
  bool modified_;
  // The text as the file holds it, what DiscardEdit goes back to.
  std::string stored_;
};

extern TCForm* CForm;

}  // namespace dgr
