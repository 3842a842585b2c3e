// The plot's first visible frame after a load and after a zoom change, and a pan by one screen,
// against a baseline that only creates and fills one bitmap of the visible plot's size; the
// summary after the run gives the ratios. A frame is what the window renders for it when it
// keeps nothing from before: one run of the visible columns, the grid with the three curves
// laid over it, which it then hands to the screen as it is.
#include <benchmark/benchmark.h>

#include <memory>

#include "RatioReporter.h"
#include "diagram_file/SyntheticDiagram.h"
#include "platform/graphics/Canvas.h"
#include "view/Plot.h"

using dgr::PlotGeometry;
using dgr::PlotLayers;
using dgr::PlotState;
using platform::graphics::TBitmap;
using platform::graphics::clAqua;

namespace {

struct Plot {
  std::shared_ptr<const dgr::SegmentArrays> arrays;
  PlotState state;
};

// A file of the count as a fresh window on a 1280-pixel screen shows it, at the zoom.
Plot MakePlot(int segments, int zoom) {
  dgr::SyntheticDiagramOptions options;
  options.SegmentCount = segments;
  const dgr::DiagramFile file = dgr::MakeSyntheticDiagram(options);
  return {std::make_shared<const dgr::SegmentArrays>(file), dgr::FirstLoadState(segments, true, 16, zoom, 1280)};
}

TBitmap Frame(const PlotLayers& layers, int first, int width) {
  return dgr::ComposeLayers(*layers.Grid, {layers.Curves[0].get(), layers.Curves[1].get(), layers.Curves[2].get()},
                           {first, width});
}

void BM_FillVisible(benchmark::State& state) {
  const int width = MakePlot(int(state.range(0)), 1).state.PlotWidth;
  for (auto _ : state) {
    TBitmap bitmap(width, dgr::DesignLayerHeight, clAqua);
    benchmark::DoNotOptimize(bitmap.Row(0));
  }
}

// A load: the layers for zoom 1 and the frame at home.
void BM_FirstFrameAfterLoad(benchmark::State& state) {
  const Plot plot = MakePlot(int(state.range(0)), 1);
  for (auto _ : state) {
    const PlotLayers layers = dgr::RenderPlot(plot.arrays, plot.state, PlotGeometry{});
    benchmark::DoNotOptimize(Frame(layers, 0, plot.state.PlotWidth).Row(0));
  }
}

// A zoom change to 4: the new layers and the frame at their middle.
void BM_FirstFrameAfterZoom(benchmark::State& state) {
  const Plot plot = MakePlot(int(state.range(0)), 4);
  for (auto _ : state) {
    const PlotLayers layers = dgr::RenderPlot(plot.arrays, plot.state, PlotGeometry{});
    const int first = std::max(0, (layers.Width - plot.state.PlotWidth) / 2);
    benchmark::DoNotOptimize(Frame(layers, first, plot.state.PlotWidth).Row(0));
  }
}

// Panning at zoom 4 by one visible plot at a time: every frame shows columns not shown before.
void BM_PanOneScreen(benchmark::State& state) {
  const Plot plot = MakePlot(int(state.range(0)), 4);
  const PlotLayers layers = dgr::RenderPlot(plot.arrays, plot.state, PlotGeometry{});
  const int width = plot.state.PlotWidth;
  int first = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Frame(layers, first, width).Row(0));
    first = first + 2 * width <= layers.Width ? first + width : 0;
  }
}

void Counts(benchmark::internal::Benchmark* b) {
  for (int segments : {1024, 16384, 1048576}) b->Arg(segments);
  b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_FirstFrameAfterLoad)->Apply(Counts);
BENCHMARK(BM_FirstFrameAfterZoom)->Apply(Counts);
BENCHMARK(BM_PanOneScreen)->Apply(Counts);
BENCHMARK(BM_FillVisible)->Apply(Counts);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter("frame / filling one visible-size bitmap (time per iteration)",
                         {{"BM_FirstFrameAfterLoad", "BM_FillVisible"},
                          {"BM_FirstFrameAfterZoom", "BM_FillVisible"},
                          {"BM_PanOneScreen", "BM_FillVisible"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintSummary();
  return 0;
}
