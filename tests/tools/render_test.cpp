/*
 * Checks dgrtool render against the library renderers. For each case in a table of synthetic files
 * and options, each layer the tool writes as PNG must match DrawGrid or DrawCurve pixel for pixel.
 * The full picture must show, at each pixel, the topmost layer that is not aqua. A fixture gives
 * each test its own temporary folder, writes synthetic diagrams into it, runs the tool and reads
 * the PNG back. Further tests cover --view cropping, the dotted --reference curve, and the exit
 * codes and messages for unreadable input, unwritable output and bad options.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "RunTool.h"
#include "diagram_file/DiagramFile.h"
#include "diagram_file/DiagramFileEncoder.h"
#include "diagram_file/SyntheticDiagram.h"
#include "platform/graphics/PngFile.h"
#include "view/Curve.h"
#include "view/Curves.h"
#include "view/Grid.h"

using dgr::GridGeometry;
using dgr::LayerWidth;
using dgr::CurveInput;
using dgr::DiagramFile;
using dgr::DrawCurve;
using dgr::DrawGrid;
using dgr::EncodeDiagramFile;
using dgr::MakeSyntheticDiagram;
using dgr::PlotGeometry;
using dgr::ReadDiagramFile;
using dgr::ReadStatus;
using dgr::ReadStatusText;
using dgr::SyntheticDiagramOptions;
using platform::graphics::ReadPng;
using platform::graphics::TBitmap;
using platform::graphics::TColor;
using platform::graphics::clAqua;

namespace {

namespace fs = std::filesystem;

// The tool's exit status and standard error from one run.
struct RunResult {
  int exitCode;
  std::string err;
};

class RenderTest : public testing::Test {
protected:
  fs::path dir;
  ScratchFolder outputs;  // dgrtool's standard output and error

  // Parameterised test names contain '/', which is replaced so the folder name stays a single path
  // component.
  void SetUp() override {
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    dir = fs::temp_directory_path() / ("dgr_render_test_" + name);
    // Clears anything left by an earlier run of the same test before recreating the folder.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  std::string Sample(const std::string& name, int segments, int siteType, std::uint64_t seed = 0) {
    SyntheticDiagramOptions options;
    options.SegmentCount = segments;
    options.SiteType = std::uint8_t(siteType);
    // Seed 0 means the default segments * 7 + 3 (1795 for 256 segments), so each size always gets
    // the same file.
    options.Seed = seed != 0 ? seed : std::uint64_t(segments) * 7 + 3;
    const std::vector<std::uint8_t> bytes = EncodeDiagramFile(MakeSyntheticDiagram(options));
    const std::string path = (dir / name).string();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path;
  }

  // Runs dgrtool render with words, then the words of options split at spaces.
  RunResult Run(std::vector<std::string> words, const std::string& options = "") {
    std::istringstream split(options);
    for (std::string word; split >> word;) words.push_back(word);
    // "render" goes first, then the given words, then the option words, so the options always
    // follow the file and -o.
    words.insert(words.begin(), "render");
    const ToolRun run = RunDgrtool(outputs, words);
    return {run.status, run.err};
  }

  TBitmap Render(const std::string& file, const std::string& options) {
    const std::string out = (dir / "out.png").string();
    // Removing the old picture first stops ReadPng from reading a stale file when the run fails to
    // write.
    fs::remove(out);
    const RunResult result = Run({file, "-o", out}, options);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    TBitmap picture;
    EXPECT_TRUE(ReadPng(out, picture)) << options;
    return picture;
  }
};

// One render setup: the file to make, the options to pass, and the plot width, site mode, zoom and
// layer width the tool is expected to settle on.
struct RenderCase {
  const char* name;
  int segments;
  int siteType;
  const char* options;
  // What loading into a fresh window decides: the plot width and the site mode.
  int plotWidth;
  bool depot;
  // The zoom the options settle on, or dgr::OverviewZoom for --zoom all.
  int zoom;
  // Expected width of every layer and of the full picture.
  int layerWidth;
};

// Fresh window: design plot 697 wide, window left 478, screen 1280 unless given.
const std::vector<RenderCase> Cases = {
    {"station256", 256, 0, "", 800, false, 1, 800},
    {"depotKept256", 256, 0, "--mode nb", 800, true, 1, 800},
    {"depotByCount257", 257, 0, "--mode azs", 803, true, 1, 803},
    {"stationBySiteType", 300, 32, "--mode nb", 697, false, 1, 697},
    {"depotBySiteType", 256, 16, "", 800, true, 1, 800},
    {"zoom2", 256, 0, "--zoom 2", 800, false, 2, 1568},
    {"zoom4", 256, 0, "--zoom 4", 800, false, 4, 3104},
    {"narrowScreen", 256, 0, "--screen-width 800", 697, false, 1, 697},
    // Few segments share the visible plot at zoom 1, and their overview is that same plot.
    {"few20", 20, 0, "", 697, false, 1, 697},
    {"few20Overview", 20, 0, "--zoom all", 697, false, dgr::OverviewZoom, 697},
    {"few12", 12, 0, "--zoom 1", 697, false, 1, 697},
    {"few12Overview", 12, 0, "--zoom all", 697, false, dgr::OverviewZoom, 697},
    {"many", 2048, 0, "--zoom 2", 697, true, 2, 4128},
    {"empty", 0, 0, "--zoom 4", 0, false, 4, 32},
};

// Adds the table's parameters to the fixture's folder and helpers.
class RenderCases : public RenderTest, public testing::WithParamInterface<RenderCase> {};

// Sizes are asserted first so the pixel loop cannot read out of range. An ASSERT here returns from
// this helper at the first differing pixel and names its position.
void ExpectSame(const TBitmap& actual, const TBitmap& expected, const std::string& what) {
  ASSERT_EQ(actual.Width(), expected.Width()) << what;
  ASSERT_EQ(actual.Height(), expected.Height()) << what;
  for (int y = 0; y < actual.Height(); ++y)
    for (int x = 0; x < actual.Width(); ++x) ASSERT_EQ(actual.Pixel(x, y), expected.Pixel(x, y)) << what << " at " << x << "," << y;
}

// Each layer alone is what the renderers draw for the decided plot width, site mode and zoom;
// the whole picture shows, at every pixel, the topmost layer that is not the see-through aqua.
TEST_P(RenderCases, LayersAndComposite) {
  const RenderCase& c = GetParam();
  const std::string file = Sample("sample.dgr", c.segments, c.siteType);
  DiagramFile record;
  ASSERT_EQ(ReadDiagramFile(file, record), ReadStatus::Ok);

  // The plot state the tool should reach: 16 or 32 by site mode, and the picture height of 312
  // that is checked below.
  const dgr::PlotState input{c.segments, c.zoom, c.plotWidth, c.depot, c.depot ? 16 : 32, 312};
  const PlotGeometry geometry = GridGeometry(input, PlotGeometry{20, 1, 0, 0, 0});
  // Ties the table to the library: 256 segments at zoom 2 on an 800 plot give 1568.
  ASSERT_EQ(LayerWidth(c.segments, c.zoom, c.plotWidth), c.layerWidth);
  const dgr::ColumnRange all{0, c.layerWidth};
  const TBitmap grid = DrawGrid(input, geometry, all);
  const CurveInput curveInput{c.zoom, geometry, 312};

  const std::string options = c.options;
  // Each layer is requested on its own by appending --layer to the case's options.
  ExpectSame(Render(file, options + " --layer grid"), grid, "grid");
  const TBitmap code = Render(file, options + " --layer code");
  const TBitmap air = Render(file, options + " --layer air");
  const TBitmap fuel = Render(file, options + " --layer fuel");
  ExpectSame(code, DrawCurve(dgr::Curve::Code, record.CodeData, curveInput, all), "code");
  ExpectSame(air, DrawCurve(dgr::Curve::Air, record.AirData, curveInput, all), "air");
  ExpectSame(fuel, DrawCurve(dgr::Curve::Fuel, record.FuelData, curveInput, all), "fuel");

  const TBitmap whole = Render(file, options);
  ASSERT_EQ(whole.Width(), c.layerWidth);
  ASSERT_EQ(whole.Height(), 312);
  int curvePixels = 0;
  for (int y = 0; y < 312; ++y) {
    for (int x = 0; x < c.layerWidth; ++x) {
      TColor expected = grid.Pixel(x, y);
      // Layers stack in the order code, air, fuel over the grid, so fuel wins wherever it is not
      // aqua.
      for (const TBitmap* layer : {&code, &air, &fuel}) {
        if (layer->Pixel(x, y) != clAqua) expected = layer->Pixel(x, y);
      }
      // Counts pixels where some curve shows over the grid.
      curvePixels += expected != grid.Pixel(x, y);
      ASSERT_EQ(whole.Pixel(x, y), expected) << x << "," << y;
    }
  }
  if (c.segments > 0) {
    // A file with segments must show more curve pixels than it has segments, so blank curve layers
    // cannot pass; the empty file is exempt.
    EXPECT_GT(curvePixels, c.segments);
  }
}

// Each case's name becomes the test name suffix, so the names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(Files, RenderCases, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<RenderCase>& info) { return info.param.name; });

// --view writes the visible plot: the window's width of the whole layers from column --left,
// held within the layers as the scroll bar holds it.
TEST_F(RenderTest, ViewIsTheVisibleCropOfTheWholeLayers) {
  const std::string file = Sample("sample.dgr", 512, 0);
  const TBitmap whole = Render(file, "--zoom 2");
  // 512 segments at zoom 2 give layers 1056 wide.
  ASSERT_EQ(whole.Width(), 1056);
  struct Case {
    const char* options;
    int first;
  };
  // --left 5000 is held to 359, which is 1056 - 697, the last start that keeps the whole
  // 697-column window inside the layers.
  for (const Case c : std::vector<Case>{{"--zoom 2 --view", 0}, {"--zoom 2 --view --left 100", 100}, {"--zoom 2 --view --left 5000", 359}}) {
    const TBitmap view = Render(file, c.options);
    ASSERT_EQ(view.Width(), 697) << c.options;
    ASSERT_EQ(view.Height(), 312) << c.options;
    for (int y = 0; y < 312; ++y)
      for (int x = 0; x < 697; ++x) ASSERT_EQ(view.Pixel(x, y), whole.Pixel(c.first + x, y)) << c.options << " " << x << "," << y;
  }
  // The overview of a file wider than the plot is the visible plot itself.
  const std::string many = Sample("many.dgr", 4000, 0);
  const TBitmap overview = Render(many, "--zoom all");
  EXPECT_EQ(overview.Width(), 697);
  // With nothing to scroll, --left 40 leaves the overview view the same as the overview itself.
  const TBitmap overviewView = Render(many, "--zoom all --view --left 40");
  ASSERT_EQ(overviewView.Width(), 697);
  for (int y = 0; y < 312; ++y)
    for (int x = 0; x < 697; ++x) ASSERT_EQ(overviewView.Pixel(x, y), overview.Pixel(x, y)) << x << "," << y;
  // --left without --view is refused, and no picture is written.
  EXPECT_NE(Run({file, "-o", (dir / "x.png").string(), "--left", "10"}).exitCode, 0);
  EXPECT_FALSE(fs::exists(dir / "x.png"));
}

// --reference draws the other file's sensor code over the plot, dotted in its colour, and
// refuses a file of another segment count.
TEST_F(RenderTest, ReferenceIsDrawnOverThePlot) {
  const std::string file = Sample("sample.dgr", 256, 0);
  // Another site type and seed 99, rather than the default seed, so most codes differ from the
  // shown file's.
  const std::string other = Sample("other.dgr", 256, 16, 99);
  const TBitmap plain = Render(file, "--zoom 2");
  const TBitmap compared = Render(file, "--zoom 2 --reference " + other);
  ASSERT_EQ(compared.Width(), plain.Width());
  int dots = 0;
  for (int y = 0; y < 312; ++y)
    for (int x = 0; x < plain.Width(); ++x) {
      if (compared.Pixel(x, y) == plain.Pixel(x, y)) continue;
      ASSERT_EQ(compared.Pixel(x, y), dgr::ReferenceCurve.Color) << x << "," << y;
      // Changed pixels must be in the reference colour and on an x + y even checkerboard.
      ASSERT_EQ((x + y) % 2, 0) << x << "," << y;
      ++dots;
    }
  EXPECT_GT(dots, 256);
  // The dots follow the other file's codes: at zoom 2 the 256 segments are 6 columns each from
  // column 16, and a code c lies on row 292 - c.
  DiagramFile reference;
  ASSERT_EQ(ReadDiagramFile(other, reference), ReadStatus::Ok);
  DiagramFile shown;
  ASSERT_EQ(ReadDiagramFile(file, shown), ReadStatus::Ok);
  int differing = 0;
  for (int k = 0; k < 256; ++k) {
    const int y = 292 - reference.CodeData[std::size_t(k)];
    // Only columns 1 to 4 of each 6-column segment are checked, skipping its edges; segment 0
    // covers 17 to 20.
    for (int x = 16 + 6 * k + 1; x < 16 + 6 * k + 5; ++x) {
      if ((x + y) % 2 == 0) {
        EXPECT_EQ(compared.Pixel(x, y), dgr::ReferenceCurve.Color) << "segment " << k;
      }
    }
    differing += reference.CodeData[std::size_t(k)] != shown.CodeData[std::size_t(k)];
  }
  EXPECT_GT(differing, 128) << "the two files' codes must differ for the dots to tell them apart";
  // A 20-segment reference against the 256-segment file must fail with status 1 and a message
  // naming both files.
  const RunResult refused = Run({file, "-o", (dir / "x.png").string(), "--reference", Sample("few.dgr", 20, 0)});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_EQ(refused.err, "dgrtool: " + (dir / "few.dgr").string() + ": has 20 segments where " + file +
                             " has 256; only files of the same segment count are compared\n");
  EXPECT_FALSE(fs::exists(dir / "x.png"));
}

TEST_F(RenderTest, UnreadableFilesAreReportedLikeInfo) {
  const std::string missing = (dir / "missing.dgr").string();
  const std::string out = (dir / "out.png").string();
  RunResult result = Run({missing, "-o", out});
  EXPECT_EQ(result.exitCode, 1);
  // A missing input gives the system error text after the path and exit status 1, and no picture.
  EXPECT_EQ(result.err, "dgrtool: " + missing + ": No such file or directory\n");
  EXPECT_FALSE(fs::exists(out));

  // A count beyond the largest a file may announce.
  SyntheticDiagramOptions options;
  options.SegmentCount = 4;
  std::vector<std::uint8_t> bytes = EncodeDiagramFile(MakeSyntheticDiagram(options));
  // Bytes 4 to 7 are set low byte first to 0x00100001.
  bytes[4] = 0x01;  // 1048577
  bytes[5] = 0x00;
  bytes[6] = 0x10;
  bytes[7] = 0x00;
  const std::string tooMany = (dir / "toomany.dgr").string();
  std::ofstream(tooMany, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  result = Run({tooMany, "-o", out});
  EXPECT_EQ(result.exitCode, 1);
  // The message comes from ReadStatusText, so the test follows the library's wording.
  EXPECT_EQ(result.err, "dgrtool: " + tooMany + ": " + ReadStatusText(ReadStatus::SegmentCountOutOfRange) + "\n");
  EXPECT_FALSE(fs::exists(out));
}

TEST_F(RenderTest, UnwritableOutputAndBadOptionsFail) {
  const std::string file = Sample("sample.dgr", 16, 0);
  const std::string out = (dir / "no_such_folder" / "out.png").string();
  const RunResult unwritable = Run({file, "-o", out});
  EXPECT_EQ(unwritable.exitCode, 1);
  // The output's folder is checked before writing, and the error names the output path.
  EXPECT_EQ(unwritable.err, "dgrtool: " + out + ": its folder cannot be opened: No such file or directory\n");
  // Zoom 3, an unknown mode, an unknown layer and a screen width of 0 must each give a non-zero
  // exit status.
  for (const std::string bad : {"--zoom 3", "--mode depot", "--layer blank", "--screen-width 0"}) {
    EXPECT_NE(Run({file, "-o", (dir / "x.png").string()}, bad).exitCode, 0) << bad;
  }
}

}  // namespace
