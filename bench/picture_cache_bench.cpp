// A window's frames through the picture cache, against a baseline that only creates and fills
// one bitmap of the visible size; the summary after the run gives the ratios. The layers are a
// grid-like opaque picture with three sparse step curves exactly over it, as the plot has them.
// A frame copies what the cache gives into a screen bitmap, as a backend puts it on the screen.
//   first paint: fresh caches, so every visible column is rendered and composed
//   composed directly: the same columns rendered, composed and copied without a cache
//   pan one screen: kept caches, every frame shows columns not shown before
//   pan a little: kept caches, 8 columns a frame, mostly from kept runs
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "RatioReporter.h"
#include "platform/forms/PictureCache.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/PictureSource.h"

using platform::forms::PaintLayers;
using platform::forms::TLayerCache;
using platform::forms::TPlacedLayer;
using platform::forms::TRect;
using platform::graphics::RGBColor;
using platform::graphics::TBitmap;
using platform::graphics::TColor;
using platform::graphics::TPictureSource;
using platform::graphics::clAqua;
using platform::graphics::clWhite;

namespace {

constexpr int VisibleWidth = 1024;
constexpr int Rows = 256;
constexpr int LayerWidth = 16384;

// Lines every 8 columns and 20 rows over a face.
class GridSource final : public TPictureSource {
public:
  int Width() const override { return LayerWidth; }
  int Height() const override { return Rows; }
  TColor BottomLeftColor() const override { return Line; }

protected:
  TBitmap RenderColumns(int first, int count) const override {
    TBitmap run(count, Rows, Face);
    for (int y = 0; y < Rows; ++y) {
      TColor* row = run.Row(y);
      if (y % 20 == 0 || y == Rows - 1) std::fill(row, row + count, Line);
      for (int x = (8 - first % 8) % 8; x < count; x += 8) row[x] = Line;
    }
    return run;
  }

private:
  static constexpr TColor Face = RGBColor(0xF0, 0xF0, 0xF0);
  static constexpr TColor Line = RGBColor(0xC0, 0xC0, 0xC0);
};

// A one-pixel step curve over white, which a transparent layer lets through.
class StepSource final : public TPictureSource {
public:
  explicit StepSource(unsigned seed, TColor ink) : ink_(ink) {
    levels_.resize(LayerWidth / 4 + 1);
    for (int& level : levels_) level = int((seed = seed * 1103515245u + 12345u) >> 16) % Rows;
  }
  int Width() const override { return LayerWidth; }
  int Height() const override { return Rows; }
  TColor BottomLeftColor() const override { return clWhite; }
  void DrawColumnsOver(TBitmap& target, int first) const override {
    for (int x = 0; x < target.Width(); ++x) {
      const int column = first + x;
      if (column < 0 || column >= LayerWidth) continue;
      const int from = levels_[std::size_t(column / 4)];
      const int to = column % 4 == 3 ? levels_[std::size_t(column / 4 + 1)] : from;
      for (int y = std::min(from, to); y <= std::max(from, to); ++y) target.SetPixel(x, y, ink_);
    }
  }

protected:
  TBitmap RenderColumns(int first, int count) const override {
    TBitmap run(count, Rows, clWhite);
    DrawColumnsOver(run, first);
    return run;
  }

private:
  TColor ink_;
  std::vector<int> levels_;
};

struct Plot {
  std::array<std::shared_ptr<const TPictureSource>, 4> sources{
      std::make_shared<GridSource>(), std::make_shared<StepSource>(1, RGBColor(0, 0, 0xFF)),
      std::make_shared<StepSource>(2, RGBColor(0xFF, 0, 0)), std::make_shared<StepSource>(3, RGBColor(0, 0x80, 0))};
  TBitmap screen{VisibleWidth, Rows};
};

using Caches = std::array<TLayerCache, 4>;

// Caches that keep nothing yet, as a window has them after a load.
Caches FreshCaches(const Plot& plot) {
  Caches caches;
  for (std::size_t i = 0; i < caches.size(); ++i) caches[i].SetSource(plot.sources[i], i > 0);
  return caches;
}

// The frame with layer column `first` at the left of the window.
void Paint(Plot& plot, Caches& caches, int first) {
  const TRect bounds{-first, 0, LayerWidth - first, Rows};
  std::vector<TPlacedLayer> layers;
  for (TLayerCache& cache : caches) layers.push_back({&cache, bounds});
  PaintLayers(layers, {0, 0, VisibleWidth, Rows}, clWhite,
              [&plot](const TBitmap& picture, int column, int row, const TRect& at) {
                for (int y = 0; y < at.Height(); ++y)
                  std::memcpy(plot.screen.Row(at.Top + y) + at.Left, picture.Row(row + y) + column,
                              std::size_t(at.Width()) * sizeof(TColor));
              });
  benchmark::DoNotOptimize(plot.screen.Row(0));
}

void BM_FillVisible(benchmark::State& state) {
  for (auto _ : state) {
    TBitmap bitmap(VisibleWidth, Rows, clAqua);
    benchmark::DoNotOptimize(bitmap.Row(0));
  }
}

void BM_FirstPaint(benchmark::State& state) {
  Plot plot;
  for (auto _ : state) {
    Caches caches = FreshCaches(plot);
    Paint(plot, caches, LayerWidth / 2);
  }
}

void BM_ComposedDirectly(benchmark::State& state) {
  Plot plot;
  for (auto _ : state) {
    TBitmap frame = plot.sources[0]->Columns(LayerWidth / 2, VisibleWidth);
    for (std::size_t i = 1; i < plot.sources.size(); ++i) plot.sources[i]->DrawColumnsOver(frame, LayerWidth / 2);
    std::memcpy(plot.screen.Row(0), frame.Row(0), std::size_t(VisibleWidth) * Rows * sizeof(TColor));
    benchmark::DoNotOptimize(plot.screen.Row(0));
  }
}

void Pan(benchmark::State& state, int step) {
  Plot plot;
  Caches caches = FreshCaches(plot);
  int first = 0;
  for (auto _ : state) {
    Paint(plot, caches, first);
    first = first + step + VisibleWidth <= LayerWidth ? first + step : 0;
  }
}

void BM_PanOneScreen(benchmark::State& state) { Pan(state, VisibleWidth); }
void BM_PanALittle(benchmark::State& state) { Pan(state, 8); }

BENCHMARK(BM_FirstPaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComposedDirectly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PanOneScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PanALittle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FillVisible)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter("frame / filling one visible-size bitmap (time per iteration)",
                         {{"BM_FirstPaint", "BM_FillVisible"},
                          {"BM_ComposedDirectly", "BM_FillVisible"},
                          {"BM_PanOneScreen", "BM_FillVisible"},
                          {"BM_PanALittle", "BM_FillVisible"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintSummary();
  return 0;
}
