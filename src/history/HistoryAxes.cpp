/*
 * Places the heat-map's scales once and draws them, piece by piece. LayOutAxes computes the date
 * labels on the left, one per row where they keep clear, and the segment numbers above. DrawAxes
 * then draws only the labels and ticks that meet the PictureRun's area, and the colour key below
 * the rows.
 */
#include "history/HistoryAxes.h"

#include <algorithm>
#include <cstdint>

#include "history/HeatMapColour.h"
#include "history/HistoryColours.h"
#include "history/HistoryText.h"
#include "platform/graphics/BitmapFont.h"

namespace dgr {

namespace {

using platform::graphics::FontCellHeight;

constexpr int LabelGap = 4;  // least room between two labels of a scale
constexpr int KeyBarHeight = 9;

std::vector<AxisLabel> DateLabels(const std::vector<HistoryDump>& dumps, const HistoryLayout& layout) {
  std::vector<AxisLabel> labels;
  // Labels end two pixels short of the tick, which sits against the axis's right edge.
  const int right = layout.DateAxisRight - HistoryTickLength - 2;
  std::string_view lastDate;
  int clearFrom = 0;  // the first pixel row a new label may take
  for (std::size_t row = 0; row < dumps.size(); ++row) {
    // Only the prefix as long as WidestDate is labelled, so rows sharing that prefix share one
    // label.
    const std::string_view date = std::string_view(dumps[row].RecordTime).substr(0, WidestDate.size());
    const RowSpan span = RowSpanOf(layout, row);
    const int middle = (span.Top + span.Bottom - 1) / 2;
    // The label is centred on the row's middle and kept inside the picture's height.
    const int top = std::clamp(middle - FontCellHeight / 2, 0, std::max(layout.Height - FontCellHeight, 0));
    // lastDate changes only when a label is placed. A date skipped for lack of room can therefore
    // still be labelled at a later row of that date that keeps clear.
    if (date == lastDate || top < clearFrom) continue;
    labels.push_back({right - TextWidth(date), top, std::string(date), middle});
    lastDate = date;
    clearFrom = top + FontCellHeight + 1;
  }
  return labels;
}

std::vector<AxisLabel> SegmentLabels(const HistoryLayout& layout) {
  std::vector<AxisLabel> labels;
  if (layout.SegmentCount == 0) return labels;
  const auto columnOf = [&](std::int64_t segment) {
    // Computed in 64 bits before dividing, so large segment numbers do not overflow. For example,
    // with ColumnWidth 2 and 3 segments per column, segment 30 lies 20 pixels right of
    // HeatMapLeft.
    return layout.HeatMapLeft + int(segment * layout.ColumnWidth / layout.SegmentsPerColumn);
  };
  // The segment count is the widest number the scale shows, so every step is sized for it.
  const int widest = TextWidth(std::to_string(layout.SegmentCount));
  std::int64_t step = 1;
  // Tries steps of 1, 2, 5, 10, 20, 50 and so on, taking the first whose spacing fits the widest
  // label plus the gap. For example, at one pixel per segment and 30 pixels needed, 50 is taken.
  // Once the power exceeds the segment count, that power is used, which leaves only 0 and the
  // count.
  for (std::int64_t power = 1;; power *= 10) {
    const std::int64_t steps[] = {power, 2 * power, 5 * power};
    const auto fits = std::find_if(std::begin(steps), std::end(steps),
                                   [&](std::int64_t s) { return columnOf(s) - columnOf(0) >= widest + LabelGap; });
    if (fits != std::end(steps) || power > layout.SegmentCount) {
      step = fits != std::end(steps) ? *fits : power;
      break;
    }
  }
  int clearFrom = 0;
  const auto add = [&](std::int64_t segment) {
    const std::string text = std::to_string(segment);
    const int width = TextWidth(text);
    const int x = columnOf(segment);
    // The label is centred on its tick, then clamped so it starts at 0 or later and ends by
    // HeatMapRight.
    const int left = std::clamp(x - width / 2, 0, std::max(layout.HeatMapRight - width, 0));
    if (left < clearFrom) return;
    // The tick is kept left of HeatMapRight, so the count's tick at the right end stays inside the
    // heat-map.
    labels.push_back({left, 0, text, std::min(x, layout.HeatMapRight - 1)});
    clearFrom = left + width + LabelGap;
  };
  for (std::int64_t segment = 0; segment < layout.SegmentCount; segment += step) add(segment);
  // The count is labelled only when it keeps clear of the last number placed.
  add(layout.SegmentCount);
  return labels;
}

void DrawKeyLine(PictureRun& run, const HistoryLayout& layout) {
  const KeyLine line = KeyLineFrom(layout.HeatMapLeft);
  if (!run.Meets(line.ZeroLeft, line.Right)) return;
  const int top = layout.KeyTop;
  const int barTop = top + (FontCellHeight - KeyBarHeight) / 2;
  run.Text(line.ZeroLeft, top, "0", LabelColour);
  for (int i = 0; i < HistoryKeyWidth; ++i) {
    // Spreads the bar's pixels over codes 0 to 255, first pixel 0 and last 255, so HistoryKeyWidth
    // must exceed 1.
    const int code = i * 255 / (HistoryKeyWidth - 1);
    run.Fill(line.BarLeft + i, barTop, line.BarLeft + i + 1, barTop + KeyBarHeight, HeatMapColour(std::uint8_t(code)));
  }
  run.Text(line.TopLeft, top, "255", LabelColour);
  run.Text(line.FuelLeft, top, FuelWord, FuelColour);
  run.Text(line.WaterLeft, top, WaterWord, WaterColour);
}

}  // namespace

HistoryAxes LayOutAxes(const std::vector<HistoryDump>& dumps, const HistoryLayout& layout) {
  return {DateLabels(dumps, layout), SegmentLabels(layout)};
}

void DrawAxes(PictureRun& run, const HistoryLayout& layout, const HistoryAxes& axes) {
  if (run.Meets(0, layout.DateAxisRight)) {
    for (const AxisLabel& label : axes.Dates) {
      // A date is drawn only when its text or its tick meets the run's rows.
      if (!run.MeetsRows(std::min(label.Top, label.Tick), std::max(label.Top + FontCellHeight, label.Tick + 1))) continue;
      run.Text(label.Left, label.Top, label.Text, LabelColour);
      run.Fill(layout.DateAxisRight - HistoryTickLength, label.Tick, layout.DateAxisRight, label.Tick + 1, LabelColour);
    }
  }
  for (const AxisLabel& label : axes.Segments) {
    // A segment number is drawn only when its text or its tick meets the run's columns.
    if (!run.Meets(std::min(label.Left, label.Tick), std::max(label.Left + TextWidth(label.Text), label.Tick + 1))) continue;
    run.Text(label.Left, label.Top, label.Text, LabelColour);
    run.Fill(label.Tick, layout.RowsTop - HistoryTickLength, label.Tick + 1, layout.RowsTop, LabelColour);
  }
  DrawKeyLine(run, layout);
}

}  // namespace dgr
