#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "history/HistoryPicture.h"
#include "history/HistoryScan.h"
#include "platform/forms/Forms.h"

namespace dgr {

// The history window: the dumps of the shown file's folder for its sensor, in time order, as a
// heat-map of their sensor codes beside their levels, with the shown dump marked. A click on a
// row, or Up/Down and Enter, opens that dump in the diagram window.
class THForm : public platform::forms::TForm {
public:
  THForm();

  platform::forms::TPanel* pnReadout;
  platform::forms::TStaticText* stDump;
  platform::forms::TPanel* pnRows;
  platform::forms::TImage* imHistory;
  // The frame around the row Up/Down have chosen.
  platform::forms::TBevel* bvChoice;
  platform::forms::TScrollBar* sbRows;
  platform::forms::TPanel* pnLeftOut;

  // Reads the history of the folder of the shown file anew and shows it, the shown dump marked
  // and chosen; "" shows an empty history.
  void ShowHistoryOf(const std::string& shownFile);
  // The dump chosen with Up/Down, or clicked last; nothing in an empty history.
  std::optional<std::size_t> ChosenRow() const { return chosen_; }
  const HistoryScan& Scan() const { return *scan_; }

  void FormKeyDown(platform::forms::TObject* sender, int& key, platform::forms::TShiftState shift);
  void FormMouseWheel(platform::forms::TObject* sender, platform::forms::TShiftState shift, int delta, int x, int y);
  void RowsMouseMove(platform::forms::TObject* sender, platform::forms::TShiftState shift, int x, int y);
  void RowsMouseDown(platform::forms::TObject* sender, platform::forms::TMouseButton button,
                     platform::forms::TShiftState shift, int x, int y);
  void RowsMouseLeave(platform::forms::TObject* sender);
  void RowsScroll(platform::forms::TObject* sender);
  void FormResize(platform::forms::TObject* sender);

private:
  const HistoryLayout& Layout() const { return picture_->Layout(); }
  void FitToScreen();
  void Arrange();
  void Choose(std::size_t row);
  void OpenRow(std::size_t row);
  // Shows the rows from pixel row first down, as far as the view reaches.
  void ScrollTo(int first);
  void PlaceChoiceFrame();
  void ShowDump(std::size_t row, std::optional<std::int32_t> segment);
  void ShowLeftOut();

  std::shared_ptr<const HistoryScan> scan_;
  std::shared_ptr<const THistoryPicture> picture_;
  std::optional<std::size_t> chosen_;
  std::string folder_;
};

extern THForm* HForm;

}  // namespace dgr
