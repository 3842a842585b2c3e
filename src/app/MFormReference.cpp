// The reference: another file's sensor code drawn over the plot for comparison.

#include "app/MForm.h"
#include "diagram_file/DiagramFile.h"
#include "diagram_file/LoadNotice.h"
#include "platform/system/Paths.h"
#include "platform/system/Translation.h"

namespace dgr {

using platform::system::ExtractFileName;
using platform::system::ExtractFilePath;
using platform::system::Tr;
using platform::system::TrFormat;

// The button is down while a reference is shown: a press without one picks one, a press with
// one takes it away.
void TMForm::sbRefClick(TObject*) {
  if (reference_) {
    ClearReference();
  } else if (fileShown_) {
    FRef->SetInitialDir(ExtractFilePath(CurrentFile()));
    if (FRef->Execute()) SetReference(FRef->FileName());
  }
  sbRef->SetDown(reference_ != nullptr);
}

void TMForm::SetReference(const std::string& path) {
  DiagramFileReader reader(path);
  if (!reader.Ok() || reader.File().SegmentCount != segmentCount_) {
    ShowPlotNotice(ReferenceNotice(path, reader.Status(), reader.File().SegmentCount, segmentCount_));
    return;
  }
  ShowPlotNotice("");
  reference_ = std::make_shared<const SegmentArrays>(std::move(static_cast<SegmentArrays&>(reader.File())));
  reader.Close();
  sbRef->SetDown(true);
  sbRef->SetHint(TrFormat("Эталон: {}. Нажмите, чтобы убрать его (Ctrl+R)", ExtractFileName(path)));
  LabelRef->SetVisible(true);
  stRVal->SetCaption("");
  stRVal->SetVisible(true);
  RedrawLayers();
  PanTo(imGrid->Left());
}

void TMForm::ClearReference() {
  reference_.reset();
  sbRef->SetDown(false);
  sbRef->SetHint(Tr("Сравнить с эталоном: другим файлом того же числа сегментов (Ctrl+R)"));
  LabelRef->SetVisible(false);
  stRVal->SetVisible(false);
  imRef->ClearPicture();
}

}  // namespace dgr
