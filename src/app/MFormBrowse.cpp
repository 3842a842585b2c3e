// Leafing through the diagram files of the shown file's folder.

#include "app/MForm.h"

namespace dgr {

using platform::forms::TComponent;

void TMForm::BuildFileList() {
  files_.List(CurrentFile());
  if (!files_.Empty()) {
    sbPrev->SetEnabled(true);
    sbNext->SetEnabled(true);
  }
}

void TMForm::sbPrevClick(TObject* sender) {
  if (files_.Empty()) return;
  if (!SaveCommentIfModified()) return;
  const bool backwards = static_cast<TComponent*>(sender)->Tag() == 0;
  OpenFile(files_.Step(backwards ? -1 : 1), false);
}

}  // namespace dgr
