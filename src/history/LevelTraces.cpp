/*
 * Turns each dump's fuel and water level into a column of the level panel, on a scale from 0 to
 * the highest level rounded up. It then draws the panel's band, frame, labels and step traces.
 * TraceLevels runs once per picture, while DrawLevelPanel runs for each rendered part and relies
 * on the run to clip.
 */
#include "history/LevelTraces.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "history/HistoryColours.h"
#include "history/HistoryText.h"
#include "history/LevelValue.h"

namespace dgr {

namespace {

// Rounds a level up to its leading digit: 2650 to 3000, 794 to 800; 1 for no level above 0.
double RoundedUp(double level) {
  // Any value not above 0, NaN included, gives 1, so an empty history or all-zero levels still
  // give LevelColumn a divisor other than zero.
  if (!(level > 0)) return 1;
  // For example, 0.37 has log10 about -0.43, which floors to -1, giving a unit of 0.1; ceil(3.7)
  // then gives 0.4.
  const double unit = std::pow(10.0, std::floor(std::log10(level)));
  return std::ceil(level / unit) * unit;
}

void DrawTrace(PictureRun& run, const HistoryLayout& layout, const std::vector<int>& xs, platform::graphics::TColor colour) {
  const RowRange rows = RowsMeeting(layout, run.Top(), run.Bottom());
  for (std::size_t row = rows.First; row < std::min(rows.End, xs.size()); ++row) {
    const RowSpan span = RowSpanOf(layout, row);
    // Row 0 has no row before it, so its across stroke is one pixel at its own level.
    const int from = row > 0 ? xs[row - 1] : xs[row];
    // Meets skips strokes that lie wholly outside the part, and Fill clips the rest.
    if (run.Meets(std::min(from, xs[row]), std::max(from, xs[row]) + 1)) run.Across(from, xs[row], span.Top, colour);
    if (run.Meets(xs[row], xs[row] + 1)) run.Fill(xs[row], span.Top, xs[row] + 1, span.Bottom, colour);
  }
}

}  // namespace

int LevelColumn(double level, double scaleTop, const HistoryLayout& layout) {
  const int width = layout.PanelRight - layout.PanelLeft;
  // Clamping keeps any level below 0 or above scaleTop within the panel.
  const double share = std::clamp(level / scaleTop, 0.0, 1.0);
  // Scaling by width - 1 puts scaleTop on the last column, PanelRight - 1. With a width of 160,
  // half the scale gives PanelLeft + lround(79.5) = PanelLeft + 80.
  return layout.PanelLeft + int(std::lround(share * (width - 1)));
}

LevelTraces TraceLevels(const std::vector<HistoryDump>& dumps, const HistoryLayout& layout) {
  LevelTraces traces;
  std::vector<double> fuel, water;
  double highest = 0;
  for (const HistoryDump& dump : dumps) {
    const DiagramFile& header = dump.Header;
    fuel.push_back(LevelValue(header.FuelLevelWhole, header.FuelLevelTenths));
    water.push_back(LevelValue(header.WaterLevelWhole, header.WaterLevelTenths));
    highest = std::max({highest, fuel.back(), water.back()});
  }
  traces.ScaleTop = RoundedUp(highest);
  for (double level : fuel) traces.FuelX.push_back(LevelColumn(level, traces.ScaleTop, layout));
  for (double level : water) traces.WaterX.push_back(LevelColumn(level, traces.ScaleTop, layout));
  return traces;
}

void DrawLevelPanel(PictureRun& run, const HistoryLayout& layout, const LevelTraces& traces,
                    std::optional<std::size_t> markedRow) {
  // The test reaches one column either side because the frame stands there.
  if (!run.Meets(layout.PanelLeft - 1, layout.PanelRight + 1)) return;
  if (markedRow) {
    const RowSpan span = RowSpanOf(layout, *markedRow);
    // The band is painted first, so the frame and traces lie over it.
    run.Fill(layout.PanelLeft, span.Top, layout.PanelRight, span.Bottom, MarkedBandColour);
  }
  run.Fill(layout.PanelLeft - 1, layout.RowsTop, layout.PanelLeft, layout.RowsBottom, FrameColour);
  run.Fill(layout.PanelRight, layout.RowsTop, layout.PanelRight + 1, layout.RowsBottom, FrameColour);
  const std::string top = fmt::format("{}", traces.ScaleTop);
  run.Text(layout.PanelLeft, 0, "0", LabelColour);
  // This right-aligns the top label with the panel's right edge.
  run.Text(layout.PanelRight - TextWidth(top), 0, top, LabelColour);
  // The ticks mark the columns of 0 and ScaleTop, just above the rows.
  for (int x : {layout.PanelLeft, layout.PanelRight - 1})
    run.Fill(x, layout.RowsTop - HistoryTickLength, x + 1, layout.RowsTop, LabelColour);
  // Water is drawn before fuel, so where the traces cross, the fuel colour shows.
  DrawTrace(run, layout, traces.WaterX, WaterColour);
  DrawTrace(run, layout, traces.FuelX, FuelColour);
}

}  // namespace dgr
