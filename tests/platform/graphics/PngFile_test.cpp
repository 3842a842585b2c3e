#include "platform/graphics/PngFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include <zlib.h>

#include "platform/system/FaultInjection.h"
#include "platform/system/ScratchFolder.h"

using platform::graphics::ColumnPicture;
using platform::graphics::EncodePng;
using platform::graphics::MaxPngHeight;
using platform::graphics::MaxPngWidth;
using platform::graphics::PngCompression;
using platform::graphics::PngWorkingBytes;
using platform::graphics::RGBColor;
using platform::graphics::ReadPng;
using platform::graphics::TBitmap;
using platform::graphics::TColor;
using platform::graphics::WritePng;
using platform::graphics::WritePngFile;
using platform::graphics::clAqua;
using platform::graphics::clMedGray;
using platform::system::FileStep;

namespace {

std::string TempPath(const std::string& name) {
  return (std::filesystem::temp_directory_path() / ("dgr_png_test_" + name)).string();
}

TEST(PngFile, RoundTripKeepsExactColours) {
  TBitmap bitmap(7, 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) bitmap.SetPixel(x, y, RGBColor(std::uint8_t(x * 37), std::uint8_t(y * 51), std::uint8_t(x * y)));
  bitmap.SetPixel(0, 0, clMedGray);
  bitmap.SetPixel(1, 0, clAqua);
  const std::string path = TempPath("roundtrip.png");
  ASSERT_TRUE(WritePng(path, bitmap));
  TBitmap read;
  ASSERT_TRUE(ReadPng(path, read));
  ASSERT_EQ(read.Width(), 7);
  ASSERT_EQ(read.Height(), 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) EXPECT_EQ(read.Pixel(x, y), bitmap.Pixel(x, y)) << x << "," << y;
  std::remove(path.c_str());
}

TEST(PngFile, FailuresGiveFalseAndLeaveTheBitmap) {
  EXPECT_FALSE(WritePng(TempPath("empty.png"), TBitmap()));
  EXPECT_FALSE(std::filesystem::exists(TempPath("empty.png")));
  EXPECT_FALSE(WritePng(TempPath("no_such_dir/x.png"), TBitmap(2, 2)));

  TBitmap kept(3, 1);
  EXPECT_FALSE(ReadPng(TempPath("missing.png"), kept));
  const std::string garbage = TempPath("garbage.png");
  std::ofstream(garbage) << "not a png";
  EXPECT_FALSE(ReadPng(garbage, kept));
  EXPECT_EQ(kept.Width(), 3);
  std::remove(garbage.c_str());
}

TColor PixelAt(int x, int y) { return RGBColor(std::uint8_t(x * 37 + y), std::uint8_t(y * 51 + x / 256), std::uint8_t(x ^ y)); }

// A picture whose every pixel tells where it is, rendered on demand; it records the runs of
// columns and the bands of rows asked.
struct CountedPicture {
  int width;
  int height;
  std::vector<std::pair<int, int>> runs;   // first, count
  std::vector<std::pair<int, int>> bands;  // top, count

  ColumnPicture Picture() {
    return {width, height, [this](int first, int count) {
              runs.emplace_back(first, count);
              TBitmap run(count, height);
              for (int y = 0; y < height; ++y)
                for (int x = 0; x < count; ++x) run.SetPixel(x, y, PixelAt(first + x, y));
              return run;
            }};
  }

  // The same picture, able to render bands of rows too.
  ColumnPicture RowsPicture() {
    ColumnPicture picture = Picture();
    picture.RenderRows = [this](int top, int count) {
      bands.emplace_back(top, count);
      TBitmap band(width, count);
      for (int y = 0; y < count; ++y)
        for (int x = 0; x < width; ++x) band.SetPixel(x, y, PixelAt(x, top + y));
      return band;
    };
    return picture;
  }
};

std::vector<std::uint8_t> Encoded(const ColumnPicture& picture, std::size_t workingBytes) {
  std::vector<std::uint8_t> bytes;
  const std::string problem = EncodePng(picture, [&](std::span<const std::uint8_t> piece) {
    bytes.insert(bytes.end(), piece.begin(), piece.end());
    return true;
  }, workingBytes);
  EXPECT_EQ(problem, "");
  return bytes;
}

// However little memory it may hold, the picture comes out whole and exact: rendered in runs of
// columns no larger than a quarter of that memory, as often as its blocks of rows need.
TEST(PngFile, APictureRenderedInRunsIsWrittenExactly) {
  struct Case {
    const char* what;
    int width;
    int height;
    std::size_t workingBytes;
    int renderings;  // of each column
  };
  for (const Case& c : std::vector<Case>{{"one block, one run", 300, 7, PngWorkingBytes, 1},
                                         {"blocks of 3 rows, runs of 5 columns", 50, 7, 600, 3},
                                         {"a row and a column at a time", 9, 4, 1, 4},
                                         {"blocks of 2 rows, wider than 256 colours", 700, 3, 6000, 2}}) {
    SCOPED_TRACE(c.what);
    CountedPicture counted{c.width, c.height, {}, {}};
    const std::vector<std::uint8_t> bytes = Encoded(counted.Picture(), c.workingBytes);
    ScratchFolder folder;
    const std::string path = folder.Write("a.png", bytes);
    TBitmap read;
    ASSERT_TRUE(ReadPng(path, read));
    ASSERT_EQ(read.Width(), c.width);
    ASSERT_EQ(read.Height(), c.height);
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) ASSERT_EQ(read.Pixel(x, y), PixelAt(x, y)) << x << "," << y;
    std::vector<int> renderings(std::size_t(c.width), 0);
    for (const auto& [first, count] : counted.runs) {
      EXPECT_LE(std::size_t(count) * std::size_t(c.height) * sizeof(TColor), std::max<std::size_t>(c.workingBytes / 4, std::size_t(c.height) * sizeof(TColor)));
      for (int x = first; x < first + count; ++x) ++renderings[std::size_t(x)];
    }
    EXPECT_TRUE(std::all_of(renderings.begin(), renderings.end(), [&](int n) { return n == c.renderings; }));
  }
}

// The row of CountedPicture's picture where, read row by row, a 257th colour first shows;
// nothing when it has at most 256.
std::optional<int> RowOf257thColour(int width, int height) {
  std::set<TColor> colours;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (colours.insert(PixelAt(x, y)).second && colours.size() == 257) return y;
  return std::nullopt;
}

// A picture that renders bands of rows is rendered a band at a time, top to bottom, each row
// once, and no column run; in bands of at most a quarter of the memory it may hold (or one row).
// Quick first renders it looking for at most 256 colours, as far as the band where a 257th shows.
// Its file is the very file its columns make, in either compression.
TEST(PngFile, APictureOfRowsIsRenderedInBands) {
  struct Case {
    const char* what;
    int width;
    int height;
    std::size_t workingBytes;
  };
  for (const PngCompression compression : {PngCompression::Thorough, PngCompression::Quick}) {
    for (const Case& c : std::vector<Case>{{"one band", 300, 7, PngWorkingBytes},
                                           {"a row a band", 50, 7, 600},
                                           {"less memory than a row", 9, 4, 1},
                                           {"several bands deflated apart", 700, 1200, PngWorkingBytes}}) {
      SCOPED_TRACE(testing::Message() << c.what << (compression == PngCompression::Quick ? ", quick" : ", thorough"));
      CountedPicture byColumns{c.width, c.height, {}, {}};
      ColumnPicture columns = byColumns.Picture();
      columns.Compression = compression;
      CountedPicture byRows{c.width, c.height, {}, {}};
      ColumnPicture rows = byRows.RowsPicture();
      rows.Compression = compression;
      EXPECT_EQ(Encoded(rows, c.workingBytes), Encoded(columns, PngWorkingBytes));
      EXPECT_TRUE(byRows.runs.empty());
      // The renderings, each a run of bands from the top, by the last band of each.
      std::vector<std::pair<int, int>> lastBands;
      for (const auto& [top, count] : byRows.bands) {
        EXPECT_EQ(top, top == 0 || lastBands.empty() ? 0 : lastBands.back().first + lastBands.back().second);
        EXPECT_LE(std::size_t(count) * std::size_t(c.width) * sizeof(TColor),
                  std::max<std::size_t>(c.workingBytes / 4, std::size_t(c.width) * sizeof(TColor)));
        if (top == 0) lastBands.emplace_back();
        lastBands.back() = {top, count};
      }
      ASSERT_EQ(lastBands.size(), compression == PngCompression::Quick ? 2u : 1u);
      EXPECT_EQ(lastBands.back().first + lastBands.back().second, c.height);
      if (compression == PngCompression::Quick) {
        const auto [top, count] = lastBands.front();
        const int row = RowOf257thColour(c.width, c.height).value_or(c.height - 1);
        EXPECT_TRUE(top <= row && row < top + count) << "the first rendering ends at row " << top + count << ", not " << row;
      }
    }
  }
}

// The chunks of a PNG file by type, the data of those that come more than once joined in order.
std::map<std::string, std::vector<std::uint8_t>> Chunks(const std::vector<std::uint8_t>& png) {
  std::map<std::string, std::vector<std::uint8_t>> chunks;
  for (std::size_t at = 8; at + 12 <= png.size();) {
    const std::size_t length = std::size_t(png[at]) << 24 | std::size_t(png[at + 1]) << 16 | std::size_t(png[at + 2]) << 8 | png[at + 3];
    std::vector<std::uint8_t>& data = chunks[std::string(png.begin() + std::ptrdiff_t(at) + 4, png.begin() + std::ptrdiff_t(at) + 8)];
    data.insert(data.end(), png.begin() + std::ptrdiff_t(at) + 8, png.begin() + std::ptrdiff_t(at + 8 + length));
    at += 12 + length;
  }
  return chunks;
}

// The colour type of a PNG file: 2 for RGB, 3 for places in a palette.
int ColourType(const std::vector<std::uint8_t>& png) { return Chunks(png)["IHDR"].at(9); }

// The filter type byte that starts each row of a PNG file's image data.
std::vector<int> RowFilters(const std::vector<std::uint8_t>& png, int width, int height) {
  std::map<std::string, std::vector<std::uint8_t>> chunks = Chunks(png);
  const std::vector<std::uint8_t>& compressed = chunks["IDAT"];
  const std::size_t stride = 1 + std::size_t(width) * (ColourType(png) == 3 ? 1 : 3);
  std::vector<std::uint8_t> data(stride * std::size_t(height));
  uLongf size = uLongf(data.size());
  EXPECT_EQ(uncompress(data.data(), &size, compressed.data(), uLong(compressed.size())), Z_OK);
  std::vector<int> filters;
  for (int y = 0; y < height; ++y) filters.push_back(data[std::size_t(y) * stride]);
  return filters;
}

// Either compression gives the exact pixels at every shape, in one zlib stream whose checksum
// holds. Thorough writes RGB pixels. Quick writes a picture of at most 256 colours as places in a
// palette, every row unfiltered (type 0); any other as RGB pixels, every row filtered against the
// pixel on the left (type 1), but a single column, which has none, not at all.
TEST(PngFile, BothCompressionsKeepThePixels) {
  struct Case {
    int width;
    int height;
  };
  for (const PngCompression compression : {PngCompression::Thorough, PngCompression::Quick}) {
    // The last two are several bands of Quick's, the first of RGB pixels, the other of places
    // in a palette (a column of this picture has 256 colours).
    for (const Case c : std::vector<Case>{{1, 1}, {1, 9}, {9, 1}, {37, 23}, {300, 4}, {700, 1200}, {1, 600000}}) {
      SCOPED_TRACE(testing::Message() << (compression == PngCompression::Quick ? "quick " : "thorough ") << c.width << "x" << c.height);
      CountedPicture counted{c.width, c.height, {}, {}};
      ColumnPicture picture = counted.Picture();
      picture.Compression = compression;
      const std::vector<std::uint8_t> bytes = Encoded(picture, PngWorkingBytes);
      ScratchFolder folder;
      TBitmap read;
      ASSERT_TRUE(ReadPng(folder.Write("a.png", bytes), read));
      ASSERT_EQ(read.Width(), c.width);
      ASSERT_EQ(read.Height(), c.height);
      for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) ASSERT_EQ(read.Pixel(x, y), PixelAt(x, y)) << x << "," << y;
      const bool palette = compression == PngCompression::Quick && !RowOf257thColour(c.width, c.height);
      EXPECT_EQ(ColourType(bytes), palette ? 3 : 2);
      if (compression == PngCompression::Quick) {
        EXPECT_EQ(RowFilters(bytes, c.width, c.height), std::vector<int>(std::size_t(c.height), palette || c.width == 1 ? 0 : 1));
      }
    }
  }
}

// Quick writes a picture of at most 256 colours, told apart by the channels a file keeps, with a
// palette of just them ordered by colour; one more colour, wherever it lies, makes it RGB.
TEST(PngFile, QuickWritesAPaletteForAtMost256Colours) {
  // 256 colours over 16 columns and 16 rows, which repeat below.
  const auto spread = [](int x, int y) {
    return RGBColor(std::uint8_t(x * 16 + y % 16), std::uint8_t(255 - y % 16 * 16), std::uint8_t(x * 7));
  };
  struct Case {
    const char* what;
    std::function<TColor(int, int)> colourAt;
    std::size_t colours;  // in the palette; 0 for RGB pixels
  };
  for (const Case& c : std::vector<Case>{
           {"one colour", [](int, int) { return clAqua; }, 1},
           {"256 colours", spread, 256},
           {"a 257th in the last pixel", [&](int x, int y) { return x == 15 && y == 16 ? RGBColor(1, 2, 3) : spread(x, y); }, 0},
           {"a fourth byte apart", [](int x, int) { return x % 2 ? clAqua : clAqua | 0x01000000u; }, 1}}) {
    SCOPED_TRACE(c.what);
    const int width = 16;
    const int height = 17;
    const ColumnPicture picture{width, height,
                                [&](int first, int count) {
                                  TBitmap run(count, height);
                                  for (int y = 0; y < height; ++y)
                                    for (int x = 0; x < count; ++x) run.SetPixel(x, y, c.colourAt(first + x, y));
                                  return run;
                                },
                                PngCompression::Quick};
    const std::vector<std::uint8_t> bytes = Encoded(picture, PngWorkingBytes);
    EXPECT_EQ(ColourType(bytes), c.colours > 0 ? 3 : 2);
    std::map<std::string, std::vector<std::uint8_t>> chunks = Chunks(bytes);
    const std::vector<std::uint8_t>& palette = chunks["PLTE"];
    EXPECT_EQ(palette.size(), c.colours * 3);
    for (std::size_t i = 3; i < palette.size(); i += 3) {
      const TColor before = RGBColor(palette[i - 3], palette[i - 2], palette[i - 1]);
      EXPECT_LT(before, RGBColor(palette[i], palette[i + 1], palette[i + 2])) << i / 3;
    }
    ScratchFolder folder;
    TBitmap read;
    ASSERT_TRUE(ReadPng(folder.Write("a.png", bytes), read));
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) ASSERT_EQ(read.Pixel(x, y), c.colourAt(x, y) & 0xFFFFFF) << x << "," << y;
  }
}

// The largest picture libpng writes and reads with its usual limits is written; one pixel more
// is refused before anything is rendered or handed on, naming the limit.
TEST(PngFile, APictureTooLargeForPngIsRefusedBeforeAnyWork) {
  CountedPicture widest{MaxPngWidth, 1, {}, {}};
  ScratchFolder folder;
  const std::string path = folder.Write("widest.png", Encoded(widest.Picture(), PngWorkingBytes));
  TBitmap read;
  ASSERT_TRUE(ReadPng(path, read));
  EXPECT_EQ(read.Width(), MaxPngWidth);
  EXPECT_EQ(read.Pixel(MaxPngWidth - 1, 0), PixelAt(MaxPngWidth - 1, 0));

  struct Case {
    int width;
    int height;
    std::string problem;
  };
  for (const Case& c : std::vector<Case>{
           {MaxPngWidth + 1, 312, "the picture is 1000001 pixels wide, wider than the 1000000 a PNG file may be"},
           {3145776, 312, "the picture is 3145776 pixels wide, wider than the 1000000 a PNG file may be"},
           {4, MaxPngHeight + 1, "the picture is 1000001 pixels high, higher than the 1000000 a PNG file may be"},
           {0, 312, "the picture is empty"},
           {4, 0, "the picture is empty"}}) {
    CountedPicture counted{c.width, c.height, {}, {}};
    int handedOn = 0;
    EXPECT_EQ(EncodePng(counted.Picture(), [&](std::span<const std::uint8_t>) { return ++handedOn > 0; }), c.problem);
    EXPECT_TRUE(counted.runs.empty()) << c.width;
    EXPECT_EQ(handedOn, 0) << c.width;
  }
}

// Whatever stops a picture on its way into a file leaves the old file exactly as it was, with
// nothing beside it.
TEST(PngFile, AFailedWriteLeavesTheOldFile) {
  struct Case {
    const char* what;
    int width;
    std::optional<FileStep> fault;
    bool badRender;
    std::string problem;
    bool byRows = false;
  };
  for (const Case& c : std::vector<Case>{
           {"too wide", MaxPngWidth + 1, std::nullopt, false,
            "the picture is 1000001 pixels wide, wider than the 1000000 a PNG file may be"},
           {"disk full", 20000, FileStep::Write, false, "the new content cannot be written: No space left on device"},
           {"flush fails", 20000, FileStep::Flush, false, "the new content cannot be flushed to disk: Input/output error"},
           {"render gives too little", 2000, std::nullopt, true,
            "columns 0 to 1999 were rendered 1999 by 312 pixels instead of 2000 by 312"},
           {"a band of rows rendered short", 20, std::nullopt, true,
            "rows 0 to 311 were rendered 20 by 311 pixels instead of 20 by 312", true}}) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder;
    const std::vector<std::uint8_t> old = {1, 2, 3};
    const std::string path = folder.Write("a.png", old);
    CountedPicture counted{c.width, 312, {}, {}};
    ColumnPicture picture = c.byRows ? counted.RowsPicture() : counted.Picture();
    if (c.badRender && c.byRows) picture.RenderRows = [&](int, int count) { return TBitmap(c.width, count - 1); };
    else if (c.badRender) picture.Render = [](int, int count) { return TBitmap(count - 1, 312); };
    std::optional<FaultInjection> fault;
    if (c.fault) fault.emplace(*c.fault, 0);
    EXPECT_EQ(WritePngFile(path, picture), c.problem);
    fault.reset();
    EXPECT_EQ(ReadAllBytes(path), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path("")), std::filesystem::directory_iterator()), 1);
  }
}

}  // namespace
