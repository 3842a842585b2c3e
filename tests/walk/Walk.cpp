/*
 * Drives the diagram and comment windows through one action at a time under a scripted backend,
 * and checks the program's rules after each action. Step applies another program's file change,
 * takes a snapshot, scripts the answers and the dialog file, performs the action and restarts the
 * windows if the program closed. It then runs the checks in order and returns the first failure:
 * error boxes, meddling, the files, saves, the editor, the plot and the read-out. The windows are
 * the global MForm and CForm, which a Walk destroys and creates again. pointer_ keeps where the
 * simulated mouse rests, so that hover checks can be recomputed.
 */
#include "walk/Walk.h"

#include <algorithm>
#include <array>

#include "Comment/CForm.h"
#include "app/MForm.h"
#include "platform/forms/Application.h"
#include "platform/system/CommandLine.h"
#include "walk/Words.h"

namespace walk {

using dgr::CForm;
using dgr::MForm;
using platform::forms::Application;
using platform::forms::TForm;

namespace forms = platform::forms;

namespace {

// Screens of the common widths, so that the windows also dock on the left or overlap.
constexpr std::array<int, 3> ScreenWidths{1280, 1024, 1920};

// Words joined by single spaces inside quotes, for failure messages.
std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return "\"" + text + "\"";
}

// A comment area as its quoted words, or "(no file)" when there is none.
std::string AreaText(const std::optional<std::vector<std::uint8_t>>& area) {
  return area ? Joined(AreaWords(*area)) : std::string("(no file)");
}

bool Contains(const std::vector<std::string>& words, const std::string& word) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

// What the read-out shows of a curve's value: nothing for a blank fuel or air reading.
std::string ValueText(std::uint8_t value, bool blankable) {
  // Code values print even at 255.
  return blankable && value == 255 ? std::string() : std::to_string(value);
}

// The four read-out captions in the same format that ExpectedReadout builds, so that the two
// compare as strings.
std::string ReadoutText() {
  return "\"" + MForm->stSeg->Caption() + "\" / \"" + MForm->stSVal->Caption() + "\" / \"" + MForm->stFVal->Caption() +
         "\" / \"" + MForm->stAVal->Caption() + "\"";
}

// Segment numbers are 1-based: index 0 reads as "1".
std::string ExpectedReadout(const dgr::SegmentArrays& arrays, std::size_t k) {
  return "\"" + std::to_string(k + 1) + "\" / \"" + ValueText(arrays.CodeData[k], false) + "\" / \"" +
         ValueText(arrays.FuelData[k], true) + "\" / \"" + ValueText(arrays.AirData[k], true) + "\"";
}

}  // namespace

Walk::Walk(const std::string& root, std::uint64_t seed) : world_(root, seed) {
  // The screen width cycles with the seed: seed 4 gets 1024.
  backend_.SetScreenSize(ScreenWidths[seed % ScreenWidths.size()], 1024);
  backend_.OnFormVisibility = [this](TForm& form) { FormVisibilityChanged(form); };
  Application->SetBackend(&backend_);
  // Forms left over in the process are destroyed before the fresh start.
  Application->DestroyForms();
  Start(-1);
}

Walk::~Walk() {
  // The callback is cleared first, so that destroying the forms cannot call back into this Walk.
  backend_.OnFormVisibility = nullptr;
  Application->DestroyForms();
  Application->SetBackend(nullptr);
}

void Walk::Start(int file) {
  // The program path, plus the file's path when file is 0 or more.
  commandLine_ = {"/opt/dgrview/bin/dgrview"};
  if (file >= 0) commandLine_.push_back(world_.Path(file));
  std::vector<const char*> argv;
  for (const std::string& argument : commandLine_) argv.push_back(argument.c_str());
  platform::system::SetCommandLine(int(argv.size()), argv.data());
  Application->CreateForm(MForm);
  Application->CreateForm(CForm);
  // As the message loop does first.
  MForm->Show();
  // The file named on the command line opens a moment after the window appears.
  if (file >= 0) backend_.Advance(250);
}

// Counts the restart, drops the old windows and the pointer state with them, and starts again with
// file as the argument.
void Walk::Restart(int file) {
  ++coverage_.Restarts;
  Application->DestroyForms();
  pointer_ = {};
  Start(file);
}

ActionContext Walk::Context() const {
  // Serial is left at 0 for the caller to set.
  return {MForm->imBlank->Width(), MForm->imBlank->Height(), world_.Count(), 0};
}

std::string Walk::NameOfCurrent() const {
  const std::optional<int> index = world_.IndexOf(MForm->CurrentFile());
  // A table name when the shown file belongs to the world, otherwise the raw path in quotes.
  return index ? World::Names()[std::size_t(*index)] : "\"" + MForm->CurrentFile() + "\"";
}

// What the checks compare against after the action: the box, the modified flag, the editor text,
// the shown file's index and every file's comment area.
Walk::Before Walk::Snapshot() const {
  Before before;
  before.BoxTicked = CForm->cbSave->Checked();
  before.Modified = CForm->Modified();
  before.Editor = CForm->mCmt->Text();
  before.File = world_.IndexOf(MForm->CurrentFile());
  for (int i = 0; i < world_.Count(); ++i) before.Comments.push_back(world_.CommentArea(i));
  return before;
}

// The pointer's place in the plot's coordinates, the layer that catches the mouse over the plot.
void Walk::MovePointer(int x, int y) {
  // Plot coordinates become form coordinates by adding the pointer layer's origin.
  const forms::TPoint origin = MForm->imBlank->OriginInForm();
  PointerMoveTo(origin.X + x, origin.Y + y);
}

void Walk::PointerMoveTo(int formX, int formY) {
  pointer_.X = formX;
  pointer_.Y = formY;
  // OnForm is judged on the form's client rectangle before the move is delivered.
  pointer_.OnForm = MForm->ClientRect().Contains(formX, formY);
  MForm->UserMouseMove(formX, formY);
  // While the button is held the plot keeps the mouse.
  if (!pointer_.Pressed) pointer_.OverPlot = pointer_.OnForm && MForm->ControlAtPos(formX, formY) == MForm->imBlank;
}

// A window appearing or disappearing under a resting pointer makes the window system report the
// pointer again, there and then: a move to the diagram window, or its leaving when that window
// itself goes.
void Walk::FormVisibilityChanged(TForm& form) {
  // Nothing to report while the diagram window is absent or the pointer rests off it.
  if (!MForm || !pointer_.OnForm) return;
  // When the diagram window itself hides, the pointer leaves and all pointer state is dropped,
  // including a held button.
  if (&form == MForm && !MForm->Visible()) {
    pointer_ = {};
    MForm->UserMouseLeave();
    return;
  }
  // When another window shows or hides, the same spot is reported again, because what lies under
  // it may have changed.
  if (MForm->Visible()) PointerMoveTo(pointer_.X, pointer_.Y);
}

// A summary of everything meddling could change: the shown file, the editor words, the edited
// flag, the comment window, the zoom item, the question and dialog counts, and whether the program
// closed. Equal strings before and after mean the input did nothing.
std::string Walk::MeddleFingerprint() const {
  return "shown " + NameOfCurrent() + ", editor " + Joined(TextWords(CForm->mCmt->Text())) +
         (CForm->Modified() ? " (edited)" : "") + (CForm->Visible() ? ", comment window shown" : "") + ", zoom item " +
         std::to_string(MForm->cbZoom->ItemIndex()) + ", " + std::to_string(backend_.Questions().size()) + " question(s), " +
         std::to_string(backend_.DialogCount()) + " dialog(s)" + (Application->Terminated() ? ", closed" : "");
}

// The closure the backend runs while a question or dialog is open; nullptr means no meddling. Only
// the first changed fingerprint in a step is kept.
std::function<void()> Walk::MeddleOf(Meddle meddle) {
  if (meddle == Meddle::None) return nullptr;
  return [this, meddle] {
    const std::string before = MeddleFingerprint();
    switch (meddle) {
      case Meddle::NextButton: MForm->sbNext->UserClick(); break;
      case Meddle::Type: CForm->mCmt->UserType(" meddled"); break;
      case Meddle::ReloadKey: MForm->UserKeyDown(forms::VK_F5); break;
      case Meddle::Close: MForm->UserClose(); break;
      case Meddle::Drop: MForm->UserDropFiles({world_.Path(0)}); break;
      case Meddle::SaveButton: CForm->btSave->UserClick(); break;
      default: break;
    }
    if (MeddleFingerprint() != before && !meddleFailure_)
      meddleFailure_ = Failure{"input during a question",
                               "input given while a question or dialog was open had an effect: before it " + before +
                                   "; after it " + MeddleFingerprint()};
  };
}

void Walk::Perform(const Action& a) {
  // Sends a key to the diagram window.
  const auto key = [](int code, forms::TShiftState shift = 0) { MForm->UserKeyDown(code, shift); };
  switch (a.Kind) {
    case Act::OpenDialog:
      if (a.Value == 1)
        key('O', forms::ssCtrl);
      else
        MForm->sbFOpen->UserClick();
      break;
    case Act::Drop: {
      std::vector<std::string> paths{world_.Path(a.File)};
      if (a.Seed > 0) paths.push_back(world_.Path(int(a.Seed) - 1));
      // Value 1 drops on the comment window only while it is shown; otherwise the drop goes
      // nowhere.
      if (a.Value == 0)
        MForm->UserDropFiles(paths);
      else if (CForm->Visible())
        CForm->UserDropFiles(paths);
      break;
    }
    case Act::PrevButton: MForm->sbPrev->UserClick(); break;
    case Act::NextButton: MForm->sbNext->UserClick(); break;
    // Value 0 to 3 picks Left, Right, Page Up or Page Down.
    case Act::StepKey: key(std::array{forms::VK_LEFT, forms::VK_RIGHT, forms::VK_PRIOR, forms::VK_NEXT}[std::size_t(a.Value)]); break;
    case Act::Type:
      // Typing reaches only a shown comment window. The words are registered as allowed for the
      // shown file before they reach the editor, so CheckEditor accepts them.
      if (CForm->Visible()) {
        // What is typed belongs to the file shown.
        if (const std::optional<int> index = world_.IndexOf(MForm->CurrentFile())) world_.AllowTyped(*index, TextWords(a.Text));
        CForm->mCmt->UserType(a.Text);
      }
      break;
    case Act::EraseWord:
      if (CForm->Visible()) {
        // Erases the last word: from the end, skip blanks, meaning bytes up to 32, to the word's
        // last byte, then go on to the blank before it. "ab cd  " gives the word "cd" and leaves
        // "ab "; text made only of blanks erases nothing.
        const std::string& text = CForm->mCmt->Text();
        const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
        const auto wordEnd = std::find_if_not(text.rbegin(), text.rend(), isBlank);
        const auto wordStart = std::find_if(wordEnd, text.rend(), isBlank);
        // Kept so that CheckEditor does not count this word as lost.
        erasedWord_ = std::string(wordStart.base(), wordEnd.base());
        if (!erasedWord_.empty()) CForm->mCmt->UserEdit(std::string(text.begin(), wordStart.base()));
      }
      break;
    case Act::SaveButton:
      if (CForm->Visible()) {
        // Tells CheckSaves that a comment write was asked for by hand.
        savePressed_ = true;
        CForm->btSave->UserClick();
      }
      break;
    case Act::SaveKey:
      // Only where the comment window has keys of its own.
      if (CForm->Visible() && CForm->OnKeyDown) {
        savePressed_ = true;
        CForm->UserKeyDown('S', forms::ssCtrl);
      }
      break;
    case Act::AlwaysSaveBox:
      if (CForm->Visible()) CForm->cbSave->UserClick();
      break;
    case Act::PageButton: MForm->sbComent->UserClick(); break;
    case Act::CloseComment:
      if (CForm->Visible()) CForm->UserClose();
      break;
    case Act::EditKey: key(forms::VK_F2); break;
    case Act::ZoomList: MForm->cbZoom->UserSelect(a.Value); break;
    case Act::ZoomKey: key(a.Value > 0 ? forms::VK_ADD : forms::VK_OEM_MINUS); break;
    case Act::CtrlWheel:
    case Act::Wheel:
      // A wheel during a press is skipped, so the pointer stays where the press holds it.
      if (pointer_.Pressed) break;
      MovePointer(a.X, a.Y);
      MForm->UserMouseWheel(a.Value, pointer_.X, pointer_.Y, a.Kind == Act::CtrlWheel ? forms::ssCtrl : 0);
      break;
    case Act::ScrollBar:
      if (MForm->sbShift->Showing()) {
        const forms::TScrollBar& bar = *MForm->sbShift;
        // Value per mille of the range from Min to Max, in 64 bits: Min 0, Max 200 and Value 500
        // give 100.
        MForm->sbShift->UserSetPosition(bar.Min() + int(std::int64_t(bar.Max() - bar.Min()) * a.Value / 1000));
      }
      break;
    case Act::HomeEndKey: key(a.Value == 0 ? forms::VK_HOME : forms::VK_END); break;
    case Act::Hover: MovePointer(a.X, a.Y); break;
    case Act::Leave:
      if (pointer_.Pressed) break;
      pointer_ = {};
      MForm->UserMouseLeave();
      break;
    case Act::Press:
      // A press needs the pointer over the plot and no button already down.
      if (pointer_.Pressed || !pointer_.OverPlot) break;
      pointer_.Pressed = true;
      MForm->UserMouseDown(pointer_.X, pointer_.Y);
      break;
    case Act::Release:
      if (!pointer_.Pressed) break;
      pointer_.Pressed = false;
      MForm->UserMouseUp(pointer_.X, pointer_.Y);
      // Released away from the plot, the pointer is over whatever lies there.
      if (MForm->ControlAtPos(pointer_.X, pointer_.Y) != MForm->imBlank) PointerMoveTo(pointer_.X, pointer_.Y);
      break;
    case Act::RefButton:
      if (a.Value == 1)
        key('R', forms::ssCtrl);
      else
        MForm->sbRef->UserClick();
      break;
    case Act::ReloadKey: key(forms::VK_F5); break;
    case Act::SiteMode: (a.Value == 0 ? MForm->rbAZS : MForm->rbNB)->UserClick(); break;
    case Act::CurveKey: key('1' + a.Value); break;
    // Step made the change itself before the snapshot; here only 1.1 s of the backend's time pass.
    case Act::TheirChange: backend_.Advance(1100); break;
    case Act::Wait: backend_.Advance(a.Value); break;
    case Act::Close: MForm->UserClose(); break;
  }
}

std::optional<Failure> Walk::Step(const Action& a) {
  // Applied before the snapshot, so what the other program writes is part of Before and no check
  // blames the program for it.
  if (a.Kind == Act::TheirChange) world_.Change(a.File, TheirEdit(a.Value), a.Seed);
  const Before before = Snapshot();
  const bool dialogs = a.Kind == Act::OpenDialog || a.Kind == Act::RefButton;
  // The two dialog actions get File's path when they have one; any other case gets no dialog file.
  backend_.Script(a.FirstYes, a.LaterYes, dialogs && a.File >= 0 ? std::optional(world_.Path(a.File)) : std::nullopt,
                  MeddleOf(a.Meddling));
  // The per-step flags are reset before the action, since they describe this step only.
  savePressed_ = false;
  erasedWord_.clear();
  meddleFailure_.reset();
  if (before.Modified) ++coverage_.PendingEdit;

  Perform(a);
  // Whatever closed the program, the windows start again; only a Close action passes its file as
  // the argument.
  if (Application->Terminated()) Restart(a.Kind == Act::Close ? a.File : -1);
  coverage_.Questions += int(backend_.Questions().size());

  // Only boxes not seen in earlier steps count; errorBoxesSeen_ moves past them, so each box is
  // reported once.
  if (backend_.ErrorBoxes().size() > errorBoxesSeen_) {
    errorBoxesSeen_ = backend_.ErrorBoxes().size();
    return Failure{"error box", "an exception escaped a handler: " + backend_.ErrorBoxes().back()};
  }
  if (meddleFailure_) return meddleFailure_;
  // The checks run in this order, and the first failure returned skips the later ones.
  if (std::optional<Failure> failure = world_.CheckFiles()) return failure;
  if (std::optional<Failure> failure = CheckSaves(before)) return failure;
  if (std::optional<Failure> failure = CheckEditor(before)) return failure;
  if (std::optional<Failure> failure = CheckPlot()) return failure;
  return CheckReadout();
}

// A comment changes with the box unticked only after a Yes or by the save button or key; a save
// by hand that asked nothing leaves the editor's text in the file, or says why not.
std::optional<Failure> Walk::CheckSaves(const Before& before) const {
  const auto& questions = backend_.Questions();
  // A Yes to going on without saving is no consent to a save.
  const bool yes = std::any_of(questions.begin(), questions.end(), [](const WalkBackend::Asked& q) {
    return q.Yes && q.Text.find("без сохранения") == std::string::npos;
  });
  // Files with no comment area before or after, or with an unchanged one, are skipped; any other
  // change counts as a write.
  for (int i = 0; i < world_.Count(); ++i) {
    const std::optional<std::vector<std::uint8_t>> after = world_.CommentArea(i);
    const std::optional<std::vector<std::uint8_t>>& was = before.Comments[std::size_t(i)];
    if (!was || !after || *was == *after) continue;
    ++coverage_.CommentWrites;
    // A write is accepted with the box ticked, after a manual save, or after a Yes that consents.
    if (before.BoxTicked || savePressed_ || yes) continue;
    return Failure{"unasked save", World::Names()[std::size_t(i)] + "'s comment became " + AreaText(after) +
                                       " (was " + AreaText(was) +
                                       ") with the box unticked, though no question was answered Yes and nothing was saved by hand"};
  }
  // The rest checks a manual save that asked no question.
  if (!savePressed_ || !questions.empty()) return std::nullopt;
  // If the text is still modified after the save, the notice panel must be showing.
  if (CForm->Modified()) {
    if (!CForm->pnNotice->Visible()) return Failure{"save", "the save left the text unsaved and says nothing"};
    return std::nullopt;
  }
  const std::optional<int> index = world_.IndexOf(MForm->CurrentFile());
  const std::optional<std::vector<std::uint8_t>> area = index ? world_.CommentArea(*index) : std::nullopt;
  // Otherwise the shown file's comment words must equal the editor's; a shown file outside the
  // world has no area and fails.
  if (!area || AreaWords(*area) != TextWords(CForm->mCmt->Text()))
    return Failure{"save", "after the save the editor holds " + Joined(TextWords(CForm->mCmt->Text())) +
                               " unmarked, but " + NameOfCurrent() + " holds " + AreaText(area)};
  return std::nullopt;
}

// The editor holds only words of the shown file; an edit leaves it only into its file or after a
// question.
std::optional<Failure> Walk::CheckEditor(const Before& before) const {
  // Every editor word must be allowed for the shown file; while no known file is shown, any word
  // fails.
  const std::vector<std::string> editor = TextWords(CForm->mCmt->Text());
  const std::optional<int> index = world_.IndexOf(MForm->CurrentFile());
  for (const std::string& word : editor)
    if (!index || !world_.Allowed(*index, word))
      return Failure{"editor words", "the comment editor holds \"" + word + "\" while " + NameOfCurrent() +
                                         " is shown, though it was neither typed for it nor written into it"};
  // The lost-edit check applies only when an edit was pending on a known file and this step asked
  // no question.
  if (!before.Modified || !before.File || !backend_.Questions().empty()) return std::nullopt;
  const std::optional<std::vector<std::uint8_t>>& stored = before.Comments[std::size_t(*before.File)];
  const std::vector<std::string> storedWords = stored ? AreaWords(*stored) : std::vector<std::string>{};
  const std::optional<std::vector<std::uint8_t>> now = world_.CommentArea(*before.File);
  const std::vector<std::string> nowWords = now ? AreaWords(*now) : std::vector<std::string>{};
  std::vector<std::string> lost;
  // A word is lost when it was not stored before, is not the erased word, and now appears in
  // neither the editor nor the file.
  for (const std::string& word : TextWords(before.Editor))
    if (!Contains(storedWords, word) && word != erasedWord_ && !Contains(editor, word) && !Contains(nowWords, word))
      lost.push_back(word);
  if (lost.empty()) return std::nullopt;
  return Failure{"lost edit", "the unsaved edit " + Joined(TextWords(before.Editor)) + " of " +
                                  World::Names()[std::size_t(*before.File)] + " is gone: " + Joined(lost) +
                                  " is neither in the editor nor in the file, and nobody was asked"};
}

// The plot shows arrays the shown file held, in a geometry that spans all of them.
std::optional<Failure> Walk::CheckPlot() const {
  const dgr::SegmentArrays& arrays = MForm->Arrays();
  const std::int64_t n = std::int64_t(arrays.CodeData.size());
  // No segments means no file is shown and there is nothing to check.
  if (n == 0) return std::nullopt;
  ++coverage_.FileShown;
  const std::optional<int> index = world_.IndexOf(MForm->CurrentFile());
  // The arrays must be ones the world wrote to the shown file at some time.
  if (!index || !world_.WasWritten(*index, arrays))
    return Failure{"plot", "the plot shows " + std::to_string(n) + " segments that " + NameOfCurrent() + " never held"};
  const dgr::PlotGeometry& g = MForm->Geometry();
  const std::int64_t columns = std::int64_t(g.PlotRight) - g.LeftMargin;
  // For example, with Stretch 3 and 100 segments, zoom 2 needs 600 columns, while zoom 0 accepts
  // 300 or anything from 1 to 299.
  const int zoom = MForm->Zoom();
  // At x1, x2 and x4 every segment is Stretch x zoom columns wide; the overview shows a file
  // that fits at x1 as x1 does, and squeezes a longer one into fewer columns.
  const bool spans = zoom == 0 ? columns == g.Stretch * n || (columns > 0 && columns < g.Stretch * n)
                               : columns == g.Stretch * n * zoom;
  // Besides the span, Stretch must be at least 1, the margin must not be negative, and the plot
  // must end within the code layer's width.
  if (g.Stretch < 1 || g.LeftMargin < 0 || g.PlotRight > MForm->imCode->Width() || !spans)
    return Failure{"plot", "the plot of " + std::to_string(n) + " segments at zoom " + std::to_string(zoom) +
                               " runs from column " + std::to_string(g.LeftMargin) + " to " + std::to_string(g.PlotRight) +
                               " at " + std::to_string(g.Stretch) + " per segment, in layers " +
                               std::to_string(MForm->imCode->Width()) + " wide"};
  return std::nullopt;
}

// Under a pointer resting over the plot the read-out names the segment drawn there: the plot's
// columns from LeftMargin to PlotRight share the segments evenly. Elsewhere it names a segment of
// the shown arrays, or none.
std::optional<Failure> Walk::CheckReadout() const {
  const dgr::SegmentArrays& arrays = MForm->Arrays();
  const std::int64_t n = std::int64_t(arrays.CodeData.size());
  const forms::TPoint origin = MForm->imBlank->OriginInForm();
  const int x = pointer_.X - origin.X;
  const int y = pointer_.Y - origin.Y;
  // The pointer counts only while the plot holds it and it lies inside the pointer layer.
  if (pointer_.OverPlot && n > 0 && x >= 0 && x < MForm->imBlank->Width() && y >= 0 && y < MForm->imBlank->Height()) {
    const dgr::PlotGeometry& g = MForm->Geometry();
    // Pointer x plus the scroll offset, HomeLeft minus the code layer's left, gives the layer
    // column.
    const std::int64_t column = std::int64_t(x) + MForm->HomeLeft() - MForm->imCode->Left();
    if (column >= g.LeftMargin && column < g.PlotRight) {
      // The columns share the segments evenly: LeftMargin 10, PlotRight 310, 100 segments and
      // column 160 give 150 × 100 / 300 = 50, which is segment 51.
      const std::size_t k = std::size_t((column - g.LeftMargin) * n / (std::int64_t(g.PlotRight) - g.LeftMargin));
      ++coverage_.ReadoutUnderPointer;
      if (ReadoutText() != ExpectedReadout(arrays, k))
        return Failure{"read-out", "the pointer rests at x " + std::to_string(x) + " over segment " + std::to_string(k + 1) +
                                       " of " + NameOfCurrent() + " (" + std::to_string(n) + " segments): expected " +
                                       ExpectedReadout(arrays, k) + ", the read-out shows " + ReadoutText()};
      return std::nullopt;
    }
  }
  // With the pointer elsewhere, an empty read-out passes; otherwise it must name a valid segment
  // with that segment's values.
  const std::string& shown = MForm->stSeg->Caption();
  if (shown.empty()) return std::nullopt;
  // Only a plain decimal of at most 8 digits is parsed, which keeps stoll in range; anything else
  // counts as segment -1 and fails.
  const bool number = shown.size() < 9 && std::all_of(shown.begin(), shown.end(), [](char c) { return c >= '0' && c <= '9'; });
  const std::int64_t segment = number ? std::stoll(shown) : -1;
  if (segment < 1 || segment > n || ReadoutText() != ExpectedReadout(arrays, std::size_t(segment - 1)))
    return Failure{"read-out", "the read-out shows " + ReadoutText() + ", which is no segment of " + NameOfCurrent() +
                                   " as shown (" + std::to_string(n) + " segments)"};
  return std::nullopt;
}

}  // namespace walk
