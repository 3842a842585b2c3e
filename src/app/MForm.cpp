#include "app/MForm.h"

#include <utility>

#include "Comment/CForm.h"
#include "Comment/SaveProblemText.h"
#include "app/CommentDock.h"
#include "browse/DialogFolder.h"
#include "platform/system/CommandLine.h"
#include "platform/system/Files.h"
#include "platform/system/Text.h"
#include "platform/system/Translation.h"

namespace dgr {

using platform::forms::IDNO;
using platform::forms::IDYES;
using platform::forms::MB_ICONQUESTION;
using platform::forms::MB_YESNO;
using platform::forms::MessageBoxA;
using platform::forms::Screen;
using platform::system::FileExists;
using platform::system::ParamCount;
using platform::system::ParamStr;
using platform::system::Pos;
using platform::system::UpperCase;
using platform::system::Tr;

TMForm* MForm = nullptr;

namespace {
// The title of the program's questions.
constexpr const char* ProgramName = "dgrview";
}  // namespace

TMForm::TMForm()
    : files_(),
      screenWidth_(0),
      basePanelWidth_(0),
      basePlotWidth_(0),
      frameWidth_(0),
      plotWidth_(0),
      zoom_(1),
      depotMode_(false),
      suppressModeClick_(false),
      arrays_(std::make_shared<const SegmentArrays>()),
      reference_(),
      loaded_(),
      watched_(),
      watching_(false),
      segmentCount_(0),
      groupSize_(0),
      plot_{},
      dragging_(false),
      dragX_(0),
      pointerX_(),
      homeLeft_(0),
      fileShown_(false),
      overwroteTheirs_(false),
      readouts_(),
      curves_() {
  DefineControls();
}

void TMForm::CreateForm(TObject*) {
  suppressModeClick_ = false;
  files_.Clear();
  zoom_ = 1;
  plot_.Stretch = 1;
  screenWidth_ = Screen->Width();
  basePanelWidth_ = pGraf->Width();
  basePlotWidth_ = imBlank->Width();
  frameWidth_ = Width() - basePlotWidth_;
  homeLeft_ = imBlank->Left();

  // The first argument that names a diagram file is opened once the windows are up. The
  // program's own path (argument 0) is not looked at: it is never a diagram.
  for (int i = 1; i <= ParamCount(); ++i) {
    const std::string argument = ParamStr(i);
    if (Pos(".DGR", UpperCase(argument)) > 0) {
      FOpen->SetFileName(argument);
      Tmr->SetEnabled(true);
      break;
    }
  }
}

void TMForm::TmrTimer(TObject*) {
  Tmr->SetEnabled(false);
  OpenFile(CurrentFile(), true);
}

// The dialog starts in the folder of the file chosen last, or in the program's before any. A
// cancelled dialog leaves the folder list and the shown file as they were.
void TMForm::OpenFileClick(TObject*) {
  if (!SaveCommentIfModified()) return;
  if (const std::optional<std::string> folder = DialogFolderOf(CurrentFile())) FOpen->SetInitialDir(*folder);
  if (FOpen->Execute()) OpenFile(CurrentFile(), true);
}

// Every way of choosing a file ends here. A file chosen from outside the folder list (the open
// dialog, the command line) lists its folder first.
void TMForm::OpenFile(const std::string& path, bool listFolder) {
  FOpen->SetFileName(path);
  if (listFolder) BuildFileList();
  ShowFile();
  FollowInHistory();
}

void TMForm::FormResize(TObject*) { PlaceWindows(); }

// A move by the user keeps the diagram window where it was put; the comment window follows it.
void TMForm::FormMove(TObject*) {
  if (!CForm) return;
  CForm->SetTop(Top());
  CForm->SetLeft(CommentWindowLeft(Left(), Width(), CForm->Width(), WorkArea()));
}

void TMForm::PlaceWindows() {
  if (!CForm) return;
  const WindowPair pair = PlaceWindowPair(Left(), Width(), CForm->Width(), WorkArea());
  SetLeft(pair.DiagramLeft);
  CForm->SetLeft(pair.CommentLeft);
}

WorkSpan TMForm::WorkArea() {
  const platform::forms::TRect area = Screen->WorkAreaRect();
  return {area.Left, area.Width()};
}

void TMForm::FormCloseQuery(TObject*, bool& canClose) { canClose = SaveCommentIfModified(); }

void TMForm::CloseForm(TObject*, TCloseAction&) {
  files_.Clear();
  pointerX_.reset();
  ShowArrays(std::make_shared<const SegmentArrays>());
}

void TMForm::miExitClick(TObject*) { Close(); }

// The comment window with the keyboard in its editor, for the file shown.
void TMForm::EditComment() {
  if (!fileShown_) return;
  CForm->SetActiveControl(CForm->mCmt);
}

void TMForm::sbComentClick(TObject*) {
  const bool down = sbComent->Down();
  if (CForm->Visible() == down) return;
  if (down && !FileExists(CommentTarget().Path)) {
    sbComent->SetDown(false);
    return;
  }
  CForm->SetVisible(down);
}

// Nothing is saved while no file is shown: the failed file's comment was never read.
SaveTarget TMForm::CommentTarget() const { return {fileShown_ ? CurrentFile() : std::string(), loaded_}; }

bool TMForm::SaveCommentIfModified(bool textWouldBeLost) {
  // Text in the editor while no file is shown belongs to no file.
  if (!fileShown_) {
    if (CForm->Modified()) CForm->DiscardEdit();
    return true;
  }
  const std::optional<CommentSaveResult> saved =
      SavePendingComment({.Modified = CForm->Modified(), .AlwaysSave = CForm->cbSave->Checked(), .Text = CForm->mCmt->Text()},
                         CommentTarget(), [this] { return AskSaveComment(); }, [this] { return AskOverwriteChanged(); });
  if (!saved) {
    if (CForm->Modified()) CForm->DiscardEdit();
    return true;
  }
  if (TakeSaveResult(*saved) || !textWouldBeLost) return true;
  if (!AskLeaveUnsaved()) return false;
  CForm->DiscardEdit();
  return true;
}

bool TMForm::SaveComment() { return TakeSaveResult(dgr::SaveComment(CommentTarget(), CForm->mCmt->Text(), [this] { return AskOverwriteChanged(); })); }

bool TMForm::TakeSaveResult(const CommentSaveResult& result) {
  const bool overwroteTheirs = std::exchange(overwroteTheirs_, false);
  if (result.Replaced) {
    loaded_ = result.Identity;
    // The program's own write is no change to reload.
    watched_ = loaded_ ? std::optional(loaded_->Stamp) : std::nullopt;
  }
  if (result.Saved()) {
    CForm->MarkSaved();
    // The file now holds the other program's header and arrays with this comment: show them.
    if (overwroteTheirs) Reload(CommentStep::Keep);
    return true;
  }
  if (result.Status == CommentSaveStatus::KeptTheirs) {
    // The other program's file is what is shown from now on; the edit is given up.
    LoadFile();
    return true;
  }
  CForm->ShowSaveProblem(SaveProblemText(result));
  return false;
}

// Any answer but No saves.
bool TMForm::AskSaveComment() {
  return MessageBoxA(nullptr, Tr("Коментарий изменён\nно не сохранён.\nСохранить?"), ProgramName, MB_YESNO | MB_ICONQUESTION) !=
         IDNO;
}

// Only Yes writes over the other program's change; anything else keeps it.
ChangedFileChoice TMForm::AskOverwriteChanged() {
  overwroteTheirs_ = MessageBoxA(nullptr, Tr("Файл изменён другой программой.\nЗаписать коментарий поверх\nего изменений?"),
                                 ProgramName, MB_YESNO | MB_ICONQUESTION) == IDYES;
  return overwroteTheirs_ ? ChangedFileChoice::Overwrite : ChangedFileChoice::KeepTheirs;
}

// Only Yes gives the text up.
bool TMForm::AskLeaveUnsaved() {
  return MessageBoxA(nullptr, Tr("Коментарий не сохранён.\nПродолжить без сохранения?"), ProgramName,
                     MB_YESNO | MB_ICONQUESTION) == IDYES;
}

}  // namespace dgr
