// Leafing through the diagram files of the shown file's folder.

#include "app/MForm.h"

namespace dgr {

using platform::forms::TComponent;

void TMForm::BuildFileList() {
  files_.List(CurrentFile());
  sbPrev->SetEnabled(!files_.Empty());
  sbNext->SetEnabled(!files_.Empty());
}

void TMForm::sbPrevClick(TObject* sender) {
  if (files_.Empty()) return;
  if (!SaveCommentIfModified()) return;
  const bool backwards = static_cast<TComponent*>(sender)->Tag() == 0;
  OpenFile(files_.Step(backwards ? -1 : 1), false);
}

}  // namespace dgr
