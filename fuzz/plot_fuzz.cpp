// Layer rendering: any segment arrays, zoom, site mode and screen width through the grid and the
// three curve layers, as a load and a zoom change draw them; a run of columns chosen by the input
// must be exactly that crop of the full-width rendering.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>

#include "FuzzFile.h"
#include "diagram_file/SiteMode.h"
#include "view/Grid.h"
#include "view/Plot.h"

using dgr::DecideSiteMode;
using dgr::FirstLoadState;
using dgr::LayerWidth;
using dgr::PlotGeometry;
using dgr::PlotLayers;
using dgr::PlotState;
using dgr::RenderPlot;
using dgr::SegmentArrays;
using dgr::SiteModeDecision;
using platform::graphics::TBitmap;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 10) return 0;
  const int zoom = 1 << (data[0] % 3);
  const bool depotInForce = data[1] & 1;
  const std::uint8_t siteType = data[2];
  const int screenWidth = 320 + ((data[3] << 8 | data[4]) % 3000);
  const int firstPick = data[5] << 8 | data[6];
  const int countPick = data[7] << 8 | data[8];
  const std::span<const std::uint8_t> values(data + 9, size - 9);
  const std::size_t segments = values.size() / 3;
  SegmentArrays arrays;
  arrays.CodeData.assign(values.begin(), values.begin() + segments);
  arrays.FuelData.assign(values.begin() + segments, values.begin() + 2 * segments);
  arrays.AirData.assign(values.begin() + 2 * segments, values.begin() + 3 * segments);

  const int count = static_cast<int>(segments);
  const SiteModeDecision site = DecideSiteMode(siteType, count, depotInForce);
  const PlotState state = FirstLoadState(count, site.DepotMode, site.GroupSize, zoom, screenWidth);
  const PlotLayers layers = RenderPlot(std::make_shared<const SegmentArrays>(std::move(arrays)), state, PlotGeometry{});
  FUZZ_CHECK(count == 0 || layers.Width == LayerWidth(count, zoom, state.PlotWidth));
  const int first = firstPick % layers.Width;
  const int run = 1 + countPick % (layers.Width - first);
  for (const auto* source : {&layers.Grid, &layers.Curves[0], &layers.Curves[1], &layers.Curves[2]}) {
    const TBitmap whole = (*source)->Columns(0, layers.Width);
    FUZZ_CHECK(whole.Width() == layers.Width && whole.Height() == state.LayerHeight);
    const TBitmap part = (*source)->Columns(first, run);
    FUZZ_CHECK(part.Width() == run && part.Height() == state.LayerHeight);
    for (int y = 0; y < part.Height(); ++y)
      FUZZ_CHECK(std::equal(part.Row(y), part.Row(y) + run, whole.Row(y) + first));
  }
  return 0;
}
