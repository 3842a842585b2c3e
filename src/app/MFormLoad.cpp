// Carrying a diagram file into the windows.

#include "Comment/CForm.h"
#include "app/MForm.h"
#include "diagram_file/CommentText.h"
#include "diagram_file/DiagramFile.h"
#include "diagram_file/LoadNotice.h"
#include "diagram_file/SiteMode.h"
#include "platform/system/FileStamp.h"
#include "platform/system/Translation.h"

namespace dgr {

using platform::system::StampOfPath;
using platform::system::Tr;
using platform::system::TrFormat;

void TMForm::ShowFile(CommentStep comment) {
  stSAdr->SetCaption("");
  stDTime->SetCaption("");
  stSegNum->SetCaption("");
  if (!LoadFile(comment)) return;
  if (rbNB->Checked() == depotMode_) return;
  suppressModeClick_ = true;
  if (depotMode_)
    rbNB->SetChecked(true);
  else
    rbAZS->SetChecked(true);
}

bool TMForm::LoadFile(CommentStep comment) {
  const std::string path = CurrentFile();
  loaded_.reset();
  SetCaption(Tr(DiagramCaptionBase));
  for (std::size_t i = 0; i < readouts_.size(); ++i)
    if (Readouts()[i].EmptiedByLoad) readouts_[i]->SetCaption("");

  // The file stays open, unshared, until the comment window has been filled or hidden.
  DiagramFileReader reader(path);
  watching_ = true;
  watched_ = reader.Identity() ? std::optional(reader.Identity()->Stamp) : StampOfPath(path);
  if (!reader.Ok()) {
    ShowLoadFailure(LoadFailureNotice(path, reader.Status(), reader.File().SegmentCount));
    return false;
  }
  loaded_ = reader.Identity();
  fileShown_ = true;
  stNotice->SetVisible(false);
  DiagramFile& file = reader.File();
  ShowReadouts(file, ReadoutStep::WithHeader);
  const int oldSegmentCount = segmentCount_;
  ShowArrays(std::make_shared<const SegmentArrays>(std::move(static_cast<SegmentArrays&>(file))));
  if (comment == CommentStep::Show) ShowComment(file.Comment);
  reader.Close();

  const SiteModeDecision mode = DecideSiteMode(file.SiteType, segmentCount_, depotMode_);
  depotMode_ = mode.DepotMode;
  groupSize_ = mode.GroupSize;
  rbNB->SetEnabled(mode.ModeButtonsEnabled);
  rbAZS->SetEnabled(mode.ModeButtonsEnabled);

  if (oldSegmentCount != segmentCount_) FitPlotWidth();
  sbRef->SetEnabled(true);
  sbHistory->SetEnabled(true);
  // A reference stays while the files shown have its segment count.
  if (reference_ && reference_->CodeData.size() != std::size_t(segmentCount_)) {
    const std::size_t referenceCount = reference_->CodeData.size();
    ClearReference();
    ShowPlotNotice(TrFormat("Эталон убран: в показанном файле {} сегм., а в эталоне {}.", segmentCount_, referenceCount));
  }
  plot_.Stretch = 1;
  RedrawLayers();
  PanTo(homeLeft_);

  ShowReadouts(file, ReadoutStep::AfterPlot);
  SetCaption(DiagramCaption(path));
  return mode.LoadResult;
}

// The arrays and their count change together, and the read-out of the file shown before goes
// with them, so that nothing reads a segment the shown arrays lack.
void TMForm::ShowArrays(std::shared_ptr<const SegmentArrays> arrays) {
  arrays_ = std::move(arrays);
  segmentCount_ = int(arrays_->CodeData.size());
  ClearCursor();
}

// A hidden read-out keeps its text.
void TMForm::ShowReadouts(const DiagramFile& file, ReadoutStep step) {
  for (std::size_t i = 0; i < readouts_.size(); ++i) {
    const Readout& readout = Readouts()[i];
    if (readout.Step != step) continue;
    if (const std::optional<std::string> text = readout.Text(file)) {
      readouts_[i]->SetCaption(*text);
      readouts_[i]->SetVisible(true);
    } else {
      readouts_[i]->SetVisible(false);
    }
  }
}

// The file's own comment, clean, in the comment window, which shows it or hides without one.
// The pending step has already run for the previous file, so hiding here asks nothing. The
// window appears without taking the keyboard: keys go on acting on the diagram.
void TMForm::ShowComment(std::span<const std::uint8_t> commentArea) {
  CForm->ShowStored(commentArea.empty() ? std::string() : EditorComment(commentArea));
  CForm->SetVisible(!commentArea.empty());
}

// Nothing of the file shown before stays: not its plot and width, read-outs or comment, so that
// no edit can reach the file that failed.
void TMForm::ShowLoadFailure(const std::string& notice) {
  fileShown_ = false;
  const int oldSegmentCount = segmentCount_;
  ShowArrays(std::make_shared<const SegmentArrays>());
  ShowComment({});
  if (oldSegmentCount != segmentCount_) FitPlotWidth();
  for (platform::forms::TStaticText* readout : readouts_) {
    readout->SetCaption("");
    readout->SetVisible(readout != stRFLvl);
  }
  stLX->SetCaption("");
  imGrid->ClearPicture();
  for (const CurveControls& curve : curves_) curve.Layer->ClearPicture();
  rbNB->SetEnabled(true);
  rbAZS->SetEnabled(true);
  sbRef->SetEnabled(false);
  sbHistory->SetEnabled(false);
  stNotice->SetWidth(imBlank->Width() - 2 * (stNotice->Left() - imBlank->Left()));
  stNotice->SetHeight(imBlank->Height() - 2 * (stNotice->Top() - imBlank->Top()));
  stNotice->SetCaption(notice);
  stNotice->SetVisible(true);
}

// Two lines at the top of the plot, leaving it in sight; an empty notice takes it away.
void TMForm::ShowPlotNotice(const std::string& notice) {
  constexpr int BandHeight = 36;
  stNotice->SetVisible(!notice.empty());
  if (notice.empty()) return;
  stNotice->SetWidth(imBlank->Width() - 2 * (stNotice->Left() - imBlank->Left()));
  stNotice->SetHeight(BandHeight);
  stNotice->SetCaption(notice);
}

void TMForm::rbAZSClick(TObject*) {
  const bool suppressed = suppressModeClick_;
  suppressModeClick_ = false;
  if (suppressed) return;
  depotMode_ = !rbAZS->Checked();
  if (CurrentFile().empty()) return;
  if (!SaveCommentIfModified()) {
    // The reload would replace the unsaved text: the mode goes back instead.
    depotMode_ = !depotMode_;
    suppressModeClick_ = true;
    (depotMode_ ? rbNB : rbAZS)->SetChecked(true);
    return;
  }
  LoadFile();
}

}  // namespace dgr
