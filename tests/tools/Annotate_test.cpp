#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

#include "RunTool.h"
#include "diagram_file/ByteEdits.h"
#include "platform/graphics/BitmapFont.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/PngFile.h"
#include "view/Curves.h"

using dgr::EncodeDiagramFile;
using platform::graphics::ReadPng;
using platform::graphics::TBitmap;
using platform::graphics::TColor;

namespace {

// The strip's measures as the manual gives them: lines 16 pixels apart from row 3, a separating
// last row; entries 4 pixels in from either end; a key is a 9-pixel square 2 rows below the top
// of its line, its name 4 pixels after it.
constexpr int OneLineStrip = 20;
constexpr int LinePitch = 16;
constexpr int SideMargin = 4;
constexpr int KeySize = 9;
constexpr TColor Background = platform::graphics::clWindow;
constexpr TColor Ink = platform::graphics::clWindowText;

TBitmap Rendered(const ScratchFolder& folder, const std::vector<std::string>& arguments) {
  const std::string png = folder.Path("out.png");
  std::vector<std::string> words = {"render"};
  words.insert(words.end(), arguments.begin(), arguments.end());
  words.insert(words.end(), {"-o", png});
  const ToolRun run = RunDgrtool(folder, words);
  EXPECT_EQ(run.status, 0) << run.err;
  TBitmap picture;
  EXPECT_TRUE(ReadPng(png, picture));
  return picture;
}

// The text in the bitmap font, black on the strip's white, as wide as it is.
TBitmap TextStamp(const std::string& text) {
  TBitmap probe(1, 1);
  TBitmap stamp(probe.Canvas().TextExtent(text).cx, platform::graphics::FontCellHeight, Background);
  stamp.Canvas().Brush.Color = Background;
  stamp.Canvas().Font.Color = Ink;
  stamp.Canvas().TextOut(0, 0, text);
  return stamp;
}

bool StampAt(const TBitmap& picture, const TBitmap& stamp, int left, int top) {
  if (left < 0 || top < 0 || left + stamp.Width() > picture.Width() || top + stamp.Height() > picture.Height()) return false;
  for (int y = 0; y < stamp.Height(); ++y)
    for (int x = 0; x < stamp.Width(); ++x)
      if (picture.Pixel(left + x, top + y) != stamp.Pixel(x, y)) return false;
  return true;
}

// Where the text stands on the strip's line at top, or -1.
int FindText(const TBitmap& picture, const std::string& text, int top) {
  const TBitmap stamp = TextStamp(text);
  for (int x = 0; x + stamp.Width() <= picture.Width(); ++x)
    if (StampAt(picture, stamp, x, top)) return x;
  return -1;
}

struct Square {
  int left = 0;
  int top = 0;
};

// The key of a colour: where its pixels stand in the strip, which must be one square.
Square KeyOf(const TBitmap& picture, int stripHeight, TColor color, const std::string& what) {
  int count = 0;
  int left = picture.Width(), top = stripHeight, right = -1, bottom = -1;
  for (int y = 0; y < stripHeight; ++y)
    for (int x = 0; x < picture.Width(); ++x)
      if (picture.Pixel(x, y) == color) {
        ++count;
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
      }
  EXPECT_EQ(count, KeySize * KeySize) << what;
  EXPECT_EQ(right - left + 1, KeySize) << what;
  EXPECT_EQ(bottom - top + 1, KeySize) << what;
  return {left, top};
}

// --annotate puts a strip above the picture and changes nothing of it: the rows below are the
// unannotated picture's, byte for byte. The strip names the file, its record time, sensor and
// segment count, and keys each curve shown with a square of its colour and its name, in the
// curves' order; at any width it grows taller instead of running over the right edge.
TEST(DgrtoolAnnotate, PutsATitleStripAboveThePictureUnchanged) {
  ScratchFolder folder;
  const std::string reference = folder.Write("reference.dgr", EncodeDiagramFile(SampleDiagram(256, 64, "", 99)));
  std::vector<const dgr::CurveTraits*> all;
  for (const dgr::CurveTraits& curve : dgr::Curves) all.push_back(&curve);
  struct Case {
    const char* what;
    int segments;
    std::vector<std::string> options;
    std::vector<const dgr::CurveTraits*> keys;
    bool oneLine;
  };
  for (const Case& c : std::vector<Case>{
           {"whole layers", 256, {}, all, true},
           {"wide", 2048, {"--zoom", "2"}, all, true},
           {"visible plot", 2048, {"--zoom", "4", "--view", "--left", "100"}, all, true},
           {"one curve", 256, {"--layer", "air"}, {&dgr::TraitsOf(dgr::Curve::Air)}, true},
           {"the grid alone", 256, {"--layer", "grid"}, {}, true},
           {"with a reference", 256, {"--reference", reference}, {all[0], all[1], all[2], &dgr::ReferenceCurve}, true},
           {"32 columns", 0, {"--zoom", "4"}, all, false},
       }) {
    const std::string input = folder.Write("tank.dgr", EncodeDiagramFile(SampleDiagram(c.segments, 64, "", 7)));
    std::vector<std::string> arguments = {input};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    const TBitmap plain = Rendered(folder, arguments);
    arguments.push_back("--annotate");
    const TBitmap annotated = Rendered(folder, arguments);
    ASSERT_EQ(annotated.Width(), plain.Width()) << c.what;
    const int strip = annotated.Height() - plain.Height();
    ASSERT_GE(strip, OneLineStrip) << c.what;
    EXPECT_EQ((strip - OneLineStrip) % LinePitch, 0) << c.what;
    EXPECT_EQ(strip == OneLineStrip, c.oneLine) << c.what << ": " << strip;
    for (int y = 0; y < plain.Height(); ++y)
      for (int x = 0; x < plain.Width(); ++x)
        ASSERT_EQ(annotated.Pixel(x, strip + y), plain.Pixel(x, y)) << c.what << " at " << x << "," << y;

    // Only the strip's own colours; nothing in the margin at the right end; a separating row.
    std::set<TColor> colours = {Background, Ink};
    for (const dgr::CurveTraits* key : c.keys) colours.insert(key->Color);
    const TColor separator = annotated.Pixel(0, strip - 1);
    EXPECT_EQ(colours.count(separator), 0u) << c.what;
    for (int x = 0; x < annotated.Width(); ++x) ASSERT_EQ(annotated.Pixel(x, strip - 1), separator) << c.what;
    for (int y = 0; y < strip - 1; ++y)
      for (int x = 0; x < annotated.Width(); ++x) {
        ASSERT_EQ(colours.count(annotated.Pixel(x, y)), 1u) << c.what << " at " << x << "," << y;
        if (x < SideMargin || x >= annotated.Width() - SideMargin) {
          ASSERT_EQ(annotated.Pixel(x, y), Background) << c.what << " at " << x << "," << y;
        }
      }

    // Each key a square of its curve's colour, in order, with the name beside it where the line
    // has room for it.
    Square previous{-1, 3};
    for (const dgr::CurveTraits* key : c.keys) {
      const Square square = KeyOf(annotated, strip, key->Color, std::string(c.what) + " " + std::string(key->Name));
      EXPECT_TRUE(square.top > previous.top || (square.top == previous.top && square.left > previous.left)) << c.what;
      EXPECT_EQ((square.top - 2 - 3) % LinePitch, 0) << c.what;
      if (c.oneLine) {
        EXPECT_TRUE(StampAt(annotated, TextStamp(std::string(key->Name)), square.left + KeySize + 4, square.top - 2))
            << c.what << " " << key->Name;
      }
      previous = square;
    }
    for (const dgr::CurveTraits& curve : dgr::Curves) {
      if (std::find(c.keys.begin(), c.keys.end(), &curve) != c.keys.end()) continue;
      for (int y = 0; y < strip; ++y)
        for (int x = 0; x < annotated.Width(); ++x) ASSERT_NE(annotated.Pixel(x, y), curve.Color) << c.what;
    }

    // The file and its facts, as info gives them; in 32 columns the name is shortened at its start.
    const nlohmann::json fields = nlohmann::json::parse(RunDgrtool(folder, {"info", "--json", input}).out)["fields"];
    if (c.oneLine) {
      EXPECT_EQ(FindText(annotated, input, 3), SideMargin) << c.what;
      EXPECT_GT(FindText(annotated, fields["recordTime"].get<std::string>(), 3), SideMargin) << c.what;
      EXPECT_GT(FindText(annotated, "sensor " + std::to_string(fields["sensor"].get<int>()), 3), SideMargin) << c.what;
      EXPECT_GT(FindText(annotated, std::to_string(c.segments) + " segments", 3), SideMargin) << c.what;
    } else {
      EXPECT_TRUE(StampAt(annotated, TextStamp("..."), SideMargin, 3)) << c.what;
    }
  }
}

// Without a record time the strip says so; one segment is one segment.
TEST(DgrtoolAnnotate, SaysWhatTheHeaderLacks) {
  ScratchFolder folder;
  const std::string input = folder.Write("t.dgr", EncodeDiagramFile(SampleDiagram(1, 52, "", 3)));
  const TBitmap annotated = Rendered(folder, {input, "--annotate"});
  for (const std::string text : {"no record time", "no sensor", "1 segment"}) {
    EXPECT_GT(FindText(annotated, text, 3), SideMargin) << text;
  }
  EXPECT_EQ(FindText(annotated, "1 segments", 3), -1);
}

// A picture written a run of columns at a time gets the strip the narrower picture of the same
// file gets, and white beyond it.
TEST(DgrtoolAnnotate, AWidePictureWrittenInRunsHasTheSameStrip) {
  ScratchFolder folder;
  const std::string input = folder.Write("wide.dgr", EncodeDiagramFile(SampleDiagram(16384, 64, "", 5)));
  const TBitmap view = Rendered(folder, {input, "--zoom", "4", "--view", "--annotate"});
  const TBitmap wide = Rendered(folder, {input, "--zoom", "4", "--annotate"});
  ASSERT_EQ(wide.Width(), 65568);
  ASSERT_EQ(view.Height(), 312 + OneLineStrip);
  ASSERT_EQ(wide.Height(), 312 + OneLineStrip);
  for (int y = 0; y < OneLineStrip; ++y)
    for (int x = 0; x < wide.Width(); ++x) {
      const TColor expected = x < view.Width() ? view.Pixel(x, y) : y == OneLineStrip - 1 ? view.Pixel(0, y) : Background;
      ASSERT_EQ(wide.Pixel(x, y), expected) << x << "," << y;
    }
}

}  // namespace
