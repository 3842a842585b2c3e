/*
 * Shows one folder's dump history for a sensor as a scrolling picture, with a read-out line above
 * it and a count of skipped files below. ShowHistoryOf scans the folder, sizes rows and columns
 * with FitHistory, builds the picture over the shared scan, fits the window and chooses a row.
 * Every scroll goes through ScrollTo, which clamps the position, moves the image and re-places the
 * choice frame. Choose and the keys move the choice, and ScrollToShow keeps it in view. Pointer
 * rows and segments come from the picture's layout, and opening a row hands its path to the
 * diagram window.
 */
#include "app/HistoryForm.h"

#include <algorithm>
#include <filesystem>

#include "app/HistoryFit.h"
#include "app/MForm.h"
#include "diagram_file/Readouts.h"
#include "history/HistoryColours.h"
#include "platform/forms/ControlDefinition.h"
#include "platform/system/Paths.h"
#include "platform/system/Translation.h"

namespace dgr {

using enum platform::forms::TAlign;
using enum platform::forms::TFormBorderStyle;
using platform::forms::Place;
using platform::forms::Screen;
using platform::forms::SetFont;
using platform::forms::TBevel;
using platform::forms::TImage;
using platform::forms::TMouseButton;
using platform::forms::TObject;
using platform::forms::TPanel;
using platform::forms::TScrollBar;
using platform::forms::TShiftState;
using platform::forms::TStaticText;
using platform::forms::VK_DOWN;
using platform::forms::VK_END;
using platform::forms::VK_ESCAPE;
using platform::forms::VK_F5;
using platform::forms::VK_HOME;
using platform::forms::VK_NEXT;
using platform::forms::VK_PRIOR;
using platform::forms::VK_RETURN;
using platform::forms::VK_UP;
using platform::forms::bvLowered;
using platform::forms::bvNone;
using platform::forms::bsFrame;
using platform::forms::mbLeft;
using platform::forms::sbVertical;
using platform::forms::sbsSunken;
using platform::system::Tr;
using platform::system::TrFormat;
using platform::system::TrMark;

THForm* HForm = nullptr;

namespace {
constexpr const char* HistoryCaption = TrMark("История");
constexpr int ReadoutHeight = 24;
constexpr int LeftOutHeight = 20;
constexpr int ScrollBarWidth = 16;
constexpr int WheelRows = 48;
constexpr int CascadeStep = 30;  // pixel rows a turn of the wheel scrolls

// A bare name has an empty parent, which becomes ".": "a.dgr" gives ".", and "d/a.dgr" gives "d".
std::string FolderOf(const std::string& path) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  return folder.empty() ? std::string(".") : folder.string();
}
}  // namespace

// scan_ starts as an empty scan so Scan() works before any history is shown; picture_ stays null
// until ShowHistoryOf, which FormResize checks for.
THForm::THForm() : scan_(std::make_shared<HistoryScan>()) {
  SetName("HForm");
  SetCaption(Tr(HistoryCaption));
  SetBorderStyle(bsSizeToolWin);
  SetClientWidth(700);
  SetClientHeight(500);
  Font()->SetHeight(13);

  pnReadout = Place<TPanel>(this, this, "pnReadout", 0, 0, 700, ReadoutHeight);
  pnReadout->SetBevelOuter(bvNone);
  stDump = Place<TStaticText>(this, pnReadout, "stDump", 2, 2, 696, ReadoutHeight - 4);
  stDump->SetBorderStyle(sbsSunken);
  SetFont(stDump, 13, true);

  pnLeftOut = Place<TPanel>(this, this, "pnLeftOut", 0, 500 - LeftOutHeight, 700, LeftOutHeight);
  pnLeftOut->SetAlign(alBottom);
  pnLeftOut->SetBevelOuter(bvLowered);

  sbRows = Place<TScrollBar>(this, this, "sbRows", 700 - ScrollBarWidth, ReadoutHeight, ScrollBarWidth, 400);
  sbRows->SetKind(sbVertical);

  pnRows = Place<TPanel>(this, this, "pnRows", 0, ReadoutHeight, 684, 400);
  pnRows->SetBevelOuter(bvNone);
  pnRows->SetColor(BackgroundColour);
  imHistory = Place<TImage>(this, pnRows, "imHistory", 0, 0, 0, 0);
  bvChoice = Place<TBevel>(this, pnRows, "bvChoice", 0, 0, 0, 0);
  bvChoice->SetShape(bsFrame);
  bvChoice->SetVisible(false);

  OnKeyDown = [this](TObject* s, int& key, TShiftState shift) { FormKeyDown(s, key, shift); };
  OnMouseWheel = [this](TObject* s, TShiftState shift, int delta, int x, int y) { FormMouseWheel(s, shift, delta, x, y); };
  OnResize = [this](TObject* s) { FormResize(s); };
  imHistory->OnMouseMove = [this](TObject* s, TShiftState shift, int x, int y) { RowsMouseMove(s, shift, x, y); };
  imHistory->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState shift, int x, int y) {
    RowsMouseDown(s, b, shift, x, y);
  };
  imHistory->OnMouseLeave = [this](TObject* s) { RowsMouseLeave(s); };
  // The frame lies over the picture: what the mouse does on it, it does on the picture.
  const auto onPicture = [this](int& x, int& y) {
    // Mouse coordinates arrive relative to the frame; adding its offset from the image makes them
    // picture coordinates, e.g. frame top 30 and image top -50 turn y = 4 into 84.
    x += bvChoice->Left() - imHistory->Left();
    y += bvChoice->Top() - imHistory->Top();
  };
  bvChoice->OnMouseMove = [this, onPicture](TObject* s, TShiftState shift, int x, int y) {
    onPicture(x, y);
    RowsMouseMove(s, shift, x, y);
  };
  bvChoice->OnMouseDown = [this, onPicture](TObject* s, TMouseButton b, TShiftState shift, int x, int y) {
    onPicture(x, y);
    RowsMouseDown(s, b, shift, x, y);
  };
  bvChoice->OnMouseLeave = [this](TObject* s) { RowsMouseLeave(s); };
  sbRows->OnScroll = [this](TObject* s) { RowsScroll(s); };
}

void THForm::ShowHistoryOf(const std::string& shownFile) {
  folder_ = FolderOf(shownFile);
  HistoryOptions options;
  options.ShownFile = shownFile;
  options.MaxColumns = HistoryWindowColumns;
  // An empty name skips the scan, giving no dumps and so the empty-history branch below.
  auto scan = std::make_shared<HistoryScan>(shownFile.empty() ? HistoryScan{} : ScanHistory({folder_}, options));
  const HistorySizes sizes = FitHistory(scan->Dumps.size(), scan->Codes.Columns());
  // Read here because the move below leaves scan empty.
  const std::optional<std::size_t> shown = scan->ShownRow;
  scan_ = std::move(scan);
  picture_ = std::make_shared<THistoryPicture>(scan_, sizes, shown);
  imHistory->SetSource(picture_);
  imHistory->SetBounds(0, 0, picture_->Width(), picture_->Height());
  imHistory->SetVisible(!scan_->Dumps.empty());

  std::string caption = Tr(HistoryCaption);
  if (!scan_->Dumps.empty())
    caption += TrFormat(" : датчик № {} : {}", scan_->Sensor, platform::system::ExtractFileName(folder_));
  SetCaption(caption);
  ShowLeftOut();
  // Fits the window before choosing, so the scroll that Choose makes uses the final view height.
  FitToScreen();
  chosen_.reset();
  if (!scan_->Dumps.empty()) {
    Choose(shown.value_or(scan_->Dumps.size() - 1));
  } else {
    bvChoice->SetVisible(false);
    // A reason from the scan for the shown file is preferred to the plain no-dumps text.
    stDump->SetCaption(scan_->ShownProblem ? TrFormat("Нет истории: {}", *scan_->ShownProblem)
                                           : std::string(Tr("В папке нет дампов этого датчика")));
  }
}

// As wide as the picture and as tall as it, within the screen's work area.
void THForm::FitToScreen() {
  const platform::forms::TRect area = Screen->WorkAreaRect();
  const int frameWidth = Width() - ClientWidth();
  const int frameHeight = Height() - ClientHeight();
  const int bars = ReadoutHeight + LeftOutHeight;
  // The client area is the picture plus the scroll bar and both bars, with at least 320 x 120 for
  // the picture: a 200 x 900 picture asks 336 x 944 before the work-area limit.
  const int width = std::max(picture_->Width(), 320) + ScrollBarWidth;
  const int height = std::max(picture_->Height(), 120) + bars;
  SetClientWidth(std::min(width, area.Right - area.Left - frameWidth));
  SetClientHeight(std::min(height, area.Bottom - area.Top - frameHeight));
  // A window not yet shown opens a little below and right of the diagram window's corner.
  const int left = Visible() ? Left() : MForm->Left() + CascadeStep;
  const int top = Visible() ? Top() : MForm->Top() + CascadeStep;
  // The max keeps the clamp's upper bound at or above its lower one when the window is wider than
  // the work area, so the window then sits at the area's left edge.
  SetLeft(std::clamp(left, area.Left, std::max(area.Left, area.Right - Width())));
  SetTop(std::clamp(top, area.Top, std::max(area.Top, area.Bottom - Height())));
  Arrange();
  ScrollTo(sbRows->Position());
}

void THForm::FormResize(TObject*) {
  Arrange();
  // Resizes can come before the first ShowHistoryOf, when there is no picture to scroll.
  if (picture_) ScrollTo(sbRows->Position());
}

// The read-out across the top, the rows below it with their scroll bar at the right, and the
// line of files left out at the bottom.
void THForm::Arrange() {
  const int width = ClientWidth();
  const int rowsHeight = std::max(0, ClientHeight() - ReadoutHeight - LeftOutHeight);
  pnReadout->SetBounds(0, 0, width, ReadoutHeight);
  stDump->SetBounds(2, 2, std::max(0, width - 4), ReadoutHeight - 4);
  pnRows->SetBounds(0, ReadoutHeight, std::max(0, width - ScrollBarWidth), rowsHeight);
  sbRows->SetBounds(std::max(0, width - ScrollBarWidth), ReadoutHeight, ScrollBarWidth, rowsHeight);
}

void THForm::ScrollTo(int first) {
  const int view = pnRows->Height();
  // For a 900-row picture in a 400-row view, positions run 0 to 500; a picture shorter than the
  // view gives 0, which disables the bar.
  const int extent = std::max(0, picture_->Height() - view);
  first = std::clamp(first, 0, extent);
  imHistory->SetTop(-first);
  sbRows->SetPageSize(std::min(view, picture_->Height()));
  sbRows->SetLargeChange(std::max(1, view));
  sbRows->SetSmallChange(Layout().RowHeight);
  sbRows->SetParams(first, 0, extent);
  sbRows->SetEnabled(extent > 0);
  // Last, because the frame's top is computed from the image's new Top.
  PlaceChoiceFrame();
}

void THForm::RowsScroll(TObject*) { ScrollTo(sbRows->Position()); }

void THForm::PlaceChoiceFrame() {
  if (!chosen_) return;
  const RowSpan span = RowSpanOf(Layout(), *chosen_);
  const int inset = 2;  // the frame's edges lie beside the row, not over it
  // These are pnRows coordinates, hence the image's Top added to the row span; the frame runs from
  // the heat-map's left to the panel's right edge.
  bvChoice->SetBounds(Layout().HeatMapLeft - inset, imHistory->Top() + span.Top - inset,
                      Layout().PanelRight - Layout().HeatMapLeft + 2 * inset, span.Bottom - span.Top + 2 * inset);
  bvChoice->SetVisible(true);
}

void THForm::Choose(std::size_t row) {
  chosen_ = row;
  const RowSpan span = RowSpanOf(Layout(), row);
  // Scrolls only as far as needed: a view of 400 at position 100 and a row span of 520..528 give
  // min(520, 128) = 128.
  ScrollTo(ScrollToShow(sbRows->Position(), pnRows->Height(), span.Top, span.Bottom));
  ShowDump(row, std::nullopt);
}

void THForm::ShowDump(std::size_t row, std::optional<std::int32_t> segment) {
  const HistoryDump& dump = scan_->Dumps[row];
  // A header field the dump lacks shows as an empty slot.
  std::string text = TrFormat("{}   {}   ТОПЛИВО {}   ВОДА {}", platform::system::ExtractFileName(dump.Path),
                                 ReadoutText(dump.Header, "stDTime").value_or(""),
                                 ReadoutText(dump.Header, "stFLvl").value_or(""),
                                 ReadoutText(dump.Header, "stWLvl").value_or(""));
  if (segment) text += TrFormat("   СЕГМЕНТ {}", *segment);
  stDump->SetCaption(text);
}

void THForm::ShowLeftOut() {
  const std::size_t count = scan_->LeftOut.size();
  pnLeftOut->SetCaption(count == 0 ? std::string()
                                   : TrFormat("Не вошли в историю: {} (другой датчик, другое число сегментов "
                                              "или не дамп)",
                                                 count));
}

void THForm::RowsMouseMove(TObject*, TShiftState, int x, int y) {
  // Hovering only changes the read-out, never the choice; away from any row the chosen dump's
  // read-out comes back.
  if (const std::optional<std::size_t> row = RowAt(Layout(), y)) {
    ShowDump(*row, SegmentAt(Layout(), x));
  } else if (chosen_) {
    ShowDump(*chosen_, std::nullopt);
  }
}

void THForm::RowsMouseLeave(TObject*) {
  if (chosen_) ShowDump(*chosen_, std::nullopt);
}

void THForm::RowsMouseDown(TObject*, TMouseButton button, TShiftState, int, int y) {
  // Only the left button opens; any column of the row opens that dump, so x is unused.
  if (button != mbLeft) return;
  if (const std::optional<std::size_t> row = RowAt(Layout(), y)) OpenRow(*row);
}

void THForm::OpenRow(std::size_t row) {
  // The row is chosen first so the frame and read-out follow the dump handed on; the diagram
  // window then runs its pending-comment step before opening it.
  Choose(row);
  MForm->OpenFromHistory(scan_->Dumps[row].Path);
}

// Up and Down choose the dump before or after, Page Up and Page Down a view's worth, Home and
// End the first and the last; Enter opens the chosen dump, F5 reads the folder again and Escape
// gives the keyboard back to the diagram window.
void THForm::FormKeyDown(TObject*, int& key, TShiftState) {
  const std::size_t rows = scan_->Dumps.size();
  // Moves the choice by a signed count from row 0 when nothing is chosen, held within the rows:
  // with 10 rows, chosen 8, a page of 5 forward gives 9.
  const auto step = [&](long long by) {
    if (rows == 0) return;
    const long long from = chosen_ ? (long long)*chosen_ : 0;
    Choose(std::size_t(std::clamp<long long>(from + by, 0, (long long)rows - 1)));
  };
  // Dump rows that fit the view, at least 1: a 400-row view of 4-pixel rows pages by 100.
  const long long page = std::max(1, pnRows->Height() / Layout().RowHeight);
  switch (key) {
  case VK_UP:
    step(-1);
    break;
  case VK_DOWN:
    step(+1);
    break;
  case VK_PRIOR:
    step(-page);
    break;
  case VK_NEXT:
    step(+page);
    break;
  case VK_HOME:
    step(-(long long)rows);
    break;
  case VK_END:
    step(+(long long)rows);
    break;
  case VK_RETURN:
    if (chosen_) OpenRow(*chosen_);
    break;
  case VK_F5:
    ShowHistoryOf(MForm->CurrentFile());
    break;
  case VK_ESCAPE:
    MForm->Show();
    break;
  default:
    // Other keys leave the handler untouched; the handled ones are zeroed below so they count as
    // handled.
    return;
  }
  key = 0;
}

void THForm::FormMouseWheel(TObject*, TShiftState, int delta, int, int) {
  // A disabled bar means the picture fits the view, so there is nothing to scroll.
  if (delta == 0 || !sbRows->Enabled()) return;
  // A positive delta scrolls up by WheelRows and a negative one down, whatever the delta's size.
  sbRows->UserSetPosition(sbRows->Position() + (delta > 0 ? -WheelRows : WheelRows));
}

}  // namespace dgr
