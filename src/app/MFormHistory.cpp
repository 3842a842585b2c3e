// The history window: the shown file's folder over time, and the dumps opened from it.

#include "app/HistoryForm.h"
#include "app/MForm.h"
#include "platform/forms/Application.h"

namespace dgr {

void TMForm::sbHistoryClick(platform::forms::TObject*) {
  if (!HForm) platform::forms::Application->CreateForm(HForm);
  HForm->ShowHistoryOf(CurrentFile());
  HForm->Show();
}

// As a step to the next file: the pending comment first, then the dump, its folder listed anew
// so that << and >> go on from it.
void TMForm::OpenFromHistory(const std::string& path) {
  if (!SaveCommentIfModified()) return;
  OpenFile(path, true);
}

// The shown dump moves, and dumps that came into the folder meanwhile appear.
void TMForm::FollowInHistory() {
  if (HForm && HForm->Visible()) HForm->ShowHistoryOf(CurrentFile());
}

}  // namespace dgr
