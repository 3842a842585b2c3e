#include "platform/forms/PictureCache.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using platform::forms::PaintLayers;
using platform::forms::TLayerCache;
using platform::forms::TPlacedLayer;
using platform::forms::TRect;
using platform::graphics::RGBColor;
using platform::graphics::TBitmap;
using platform::graphics::TColor;
using platform::graphics::TPictureSource;
using platform::graphics::clBtnFace;
using platform::graphics::clWhite;

namespace {

constexpr int Rows = 20;
constexpr int ScreenWidth = 400;
constexpr int ScreenHeight = Rows + 4;
constexpr TColor Background = clBtnFace;
constexpr TColor Unpainted = RGBColor(1, 2, 3);

using Runs = std::vector<std::pair<int, int>>;  // [first, end) columns

// A picture whose pixels name their column, row and source. A sparse one is white, its
// see-through colour, but for every fifth pixel. It records every run it renders.
class RecordingSource final : public TPictureSource {
public:
  RecordingSource(int width, std::uint8_t tag, bool sparse) : width_(width), tag_(tag), sparse_(sparse) {}

  int Width() const override { return width_; }
  int Height() const override { return Rows; }
  TColor BottomLeftColor() const override { return PixelAt(0, Rows - 1); }
  TColor PixelAt(int x, int y) const {
    if (sparse_ && (x + 2 * y) % 5 != 1) return clWhite;
    return RGBColor(std::uint8_t(x), std::uint8_t(x >> 8), std::uint8_t(tag_ * 32 + y));
  }
  // The runs rendered since the last call.
  Runs TakeRendered() { return std::exchange(rendered_, {}); }

protected:
  TBitmap RenderColumns(int first, int count) const override {
    rendered_.emplace_back(first, first + count);
    TBitmap run(count, Rows);
    for (int y = 0; y < Rows; ++y)
      for (int x = 0; x < count; ++x) run.SetPixel(x, y, PixelAt(first + x, y));
    return run;
  }

private:
  int width_;
  std::uint8_t tag_;
  bool sparse_;
  mutable Runs rendered_;
};

// An image control as a backend keeps it: its source, its cache and its place.
struct Layer {
  Layer(int width, std::uint8_t tag, bool sparse, bool transparent, TRect place)
      : source(std::make_shared<RecordingSource>(width, tag, sparse)), bounds(place), transparent(transparent) {
    cache.SetSource(source, transparent);
  }
  void SetSource(std::shared_ptr<RecordingSource> newSource) {
    source = std::move(newSource);
    cache.SetSource(source, transparent);
  }
  void MoveTo(int left) { bounds = {left, bounds.Top, left + bounds.Width(), bounds.Bottom}; }

  std::shared_ptr<RecordingSource> source;
  TLayerCache cache;
  TRect bounds;
  bool transparent;
  bool shown = true;
};

// What one paint put on a screen of the parent's size, and the height of each picture it put.
struct Painted {
  TBitmap screen{ScreenWidth, ScreenHeight, Unpainted};
  std::vector<int> pictureHeights;
};

Painted Paint(const std::vector<Layer*>& layers, const TRect& area) {
  std::vector<TPlacedLayer> placed;
  for (Layer* layer : layers)
    if (layer->shown) placed.push_back({&layer->cache, layer->bounds});
  Painted painted;
  PaintLayers(placed, area, Background, [&](const TBitmap& picture, int column, int row, const TRect& screen) {
    painted.pictureHeights.push_back(picture.Height());
    for (int y = 0; y < screen.Height(); ++y)
      for (int x = 0; x < screen.Width(); ++x)
        painted.screen.SetPixel(screen.Left + x, screen.Top + y, picture.Pixel(column + x, row + y));
  });
  return painted;
}

// What the whole pictures show: in the area, the topmost shown layer that paints a pixel, else
// the background; outside it, nothing.
TBitmap Expected(const std::vector<Layer*>& layers, const TRect& area) {
  TBitmap screen(ScreenWidth, ScreenHeight, Unpainted);
  for (int y = area.Top; y < area.Bottom; ++y)
    for (int x = area.Left; x < area.Right; ++x) {
      TColor color = Background;
      for (const Layer* layer : layers) {
        const int column = x - layer->bounds.Left;
        const int row = y - layer->bounds.Top;
        if (!layer->shown || !layer->bounds.Contains(x, y) || column >= layer->source->Width() || row >= Rows) continue;
        const TColor pixel = layer->source->PixelAt(column, row);
        if (!layer->transparent || pixel != layer->source->BottomLeftColor()) color = pixel;
      }
      screen.SetPixel(x, y, color);
    }
  return screen;
}

void ExpectSame(const TBitmap& shown, const TBitmap& expected, const std::string& what) {
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x)
      ASSERT_EQ(shown.Pixel(x, y), expected.Pixel(x, y)) << what << " at " << x << "," << y;
}

struct LayerShape {
  int width;
  bool sparse;
  bool transparent;
  TRect bounds;
};

struct SceneCase {
  const char* name;
  std::vector<LayerShape> layers;
  TRect area;
  // Whether the shown runs cover the area, so that they go to the screen as they are.
  bool straight;
};

class SceneTest : public testing::TestWithParam<SceneCase> {};

// Panning the layers together by small and large steps either way, every paint shows what the
// whole pictures show; it sends the runs themselves exactly when opaque ones cover the area, and
// else one picture of the area.
TEST_P(SceneTest, ShowsWhatTheWholePicturesShowAtEveryPan) {
  const SceneCase& c = GetParam();
  std::vector<std::unique_ptr<Layer>> owned;
  std::vector<Layer*> layers;
  for (std::size_t i = 0; i < c.layers.size(); ++i) {
    const LayerShape& shape = c.layers[i];
    owned.push_back(std::make_unique<Layer>(shape.width, std::uint8_t(i + 1), shape.sparse, shape.transparent, shape.bounds));
    layers.push_back(owned.back().get());
  }
  for (const int pan : {0, 10, 5, 140, 139, 700, 3, 0}) {
    for (std::size_t i = 0; i < layers.size(); ++i) layers[i]->MoveTo(c.layers[i].bounds.Left - pan);
    const Painted painted = Paint(layers, c.area);
    const std::string what = std::string(c.name) + ", pan " + std::to_string(pan);
    ExpectSame(painted.screen, Expected(layers, c.area), what);
    if (c.straight) {
      EXPECT_EQ(painted.pictureHeights, std::vector<int>(painted.pictureHeights.size(), Rows)) << what;
    } else {
      EXPECT_EQ(painted.pictureHeights, std::vector<int>{c.area.Height()}) << what;
    }
  }
}

// The area is 12 rows of the layers' 20, so a picture of the area is told from a run.
constexpr TRect Area{0, 3, 300, 15};
constexpr TRect Plot{0, 0, 1000, Rows};

INSTANTIATE_TEST_SUITE_P(
    Layers, SceneTest,
    testing::Values(
        SceneCase{"opaque", {{1000, false, false, Plot}}, Area, true},
        SceneCase{"curves_over_a_grid",
                  {{1000, false, false, Plot}, {1000, true, true, Plot}, {1000, true, true, Plot}},
                  Area, true},
        SceneCase{"transparent_alone", {{1000, true, true, Plot}}, Area, false},
        SceneCase{"transparent_beside_the_opaque", {{1000, false, false, Plot}, {1000, true, true, {7, 0, 1007, Rows}}},
                  Area, false},
        SceneCase{"transparent_under_the_opaque", {{1000, true, true, Plot}, {1000, false, false, Plot}}, Area, false},
        SceneCase{"bounds_cut_the_picture", {{1000, false, false, {0, 1, 250, 11}}}, Area, false},
        SceneCase{"picture_narrower_than_the_area", {{200, false, false, Plot}}, Area, false},
        SceneCase{"two_opaque_side_by_side",
                  {{150, false, false, {0, 0, 150, Rows}}, {1000, false, false, {150, 0, 1150, Rows}}},
                  Area, true}),
    [](const testing::TestParamInfo<SceneCase>& info) { return std::string(info.param.name); });

struct PanStep {
  int pan;
  Runs rendered;
};

// One opaque layer 3000 columns wide in a 300-column area: each paint renders only the columns
// no kept run holds, widened within their gap to 128, and runs shown longest ago go once more
// than 2048 columns are kept.
TEST(PictureCache, RendersOnlyTheColumnsNoKeptRunHolds) {
  Layer layer(3000, 1, false, false, {0, 0, 3000, Rows});
  const TRect area{0, 0, 300, Rows};
  const PanStep steps[] = {
      {0, {{0, 300}}},
      {0, {}},
      {10, {{300, 428}}},
      {5, {}},
      {1000, {{1000, 1300}}},
      {990, {{872, 1000}}},
      {2700, {{2700, 3000}}},
      {2000, {{2000, 2300}}},
      {1600, {{1600, 1900}}},
      {2350, {{2350, 2650}}},  // 2056 columns kept: [0, 300) goes, shown longest ago
      {0, {{0, 300}}},    // and [300, 428) goes
      {5, {{300, 428}}},  // and [1000, 1300) goes
      {0, {}},
  };
  for (const PanStep& step : steps) {
    layer.MoveTo(-step.pan);
    const Painted painted = Paint({&layer}, area);
    ExpectSame(painted.screen, Expected({&layer}, area), "pan " + std::to_string(step.pan));
    EXPECT_EQ(layer.source->TakeRendered(), step.rendered) << "pan " + std::to_string(step.pan);
  }
}

struct ChangeStep {
  const char* name;
  std::function<void(Layer& bottom, Layer& top)> change;
  Runs bottomRendered;
  Runs topRendered;
};

// A grid with a curve exactly over it: the grid's runs hold the curve. They are dropped when
// either source changes or the curve is hidden, shown or moved off the grid, and kept while
// both move together.
TEST(PictureCache, RunsAreComposedAgainWhenALayerOrWhatLiesOverItChanges) {
  Layer bottom(1000, 1, false, false, Plot);
  Layer top(1000, 2, true, true, Plot);
  const TRect area{0, 0, 300, Rows};
  const auto replace = [](Layer& layer, std::uint8_t tag) {
    layer.SetSource(std::make_shared<RecordingSource>(1000, tag, layer.transparent));
  };
  const ChangeStep steps[] = {
      {"first paint", [](Layer&, Layer&) {}, {{0, 300}}, {{0, 300}}},
      {"nothing changed", [](Layer&, Layer&) {}, {}, {}},
      {"panned together", [](Layer& b, Layer& t) {
         b.MoveTo(-10);
         t.MoveTo(-10);
       }, {{300, 428}}, {{300, 428}}},
      {"new curve", [&](Layer&, Layer& t) { replace(t, 3); }, {{10, 310}}, {{10, 310}}},
      {"curve hidden", [](Layer&, Layer& t) { t.shown = false; }, {{10, 310}}, {}},
      {"curve shown", [](Layer&, Layer& t) { t.shown = true; }, {{10, 310}}, {{10, 310}}},
      {"curve moved off", [](Layer&, Layer& t) { t.MoveTo(-7); }, {{10, 310}}, {{7, 307}}},
      {"curve moved back", [](Layer&, Layer& t) { t.MoveTo(-10); }, {{10, 310}}, {{10, 310}}},
      {"new grid", [&](Layer& b, Layer&) { replace(b, 4); }, {{10, 310}}, {{10, 310}}},
  };
  for (const ChangeStep& step : steps) {
    step.change(bottom, top);
    const Painted painted = Paint({&bottom, &top}, area);
    ExpectSame(painted.screen, Expected({&bottom, &top}, area), step.name);
    EXPECT_EQ(bottom.source->TakeRendered(), step.bottomRendered) << step.name;
    EXPECT_EQ(top.source->TakeRendered(), step.topRendered) << step.name;
  }
}

TEST(PictureCache, LayersWithoutASourceAndAnEmptyAreaPaintNothingOfThem) {
  Layer layer(1000, 1, false, false, Plot);
  layer.cache.SetSource(nullptr, false);
  const Painted painted = Paint({&layer}, Area);
  TBitmap expected(ScreenWidth, ScreenHeight, Unpainted);
  for (int y = Area.Top; y < Area.Bottom; ++y)
    for (int x = Area.Left; x < Area.Right; ++x) expected.SetPixel(x, y, Background);
  ExpectSame(painted.screen, expected, "no source");
  EXPECT_TRUE(Paint({&layer}, {5, 5, 5, 9}).pictureHeights.empty());
}

}  // namespace
