// The read-out fields of the real diagram window, drawn by the FLTK backend in its real font,
// with the widest texts any file can give them.

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Comment/CForm.h"
#include "app/MForm.h"
#include "diagram_file/Readouts.h"
#include "platform/fltk/FltkFixture.h"
#include "platform/forms/ControlDefinition.h"
#include "platform/system/CommandLine.h"

using dgr::CForm;
using dgr::DiagramFile;
using dgr::MForm;
using dgr::Readout;
using dgr::Readouts;
using platform::forms::Find;
using platform::forms::TControl;
using platform::forms::TStaticText;
using platform::graphics::TBitmap;
using platform::graphics::TColor;

namespace {

// The widest value of every header field; the segment numbers are set per case.
DiagramFile Widest(std::int32_t segmentCount, std::uint16_t segment, std::uint8_t tag, float parameter) {
  DiagramFile f;
  f.HeaderLength = 64;
  f.SegmentCount = segmentCount;
  f.FuelLevelWhole = f.WaterLevelWhole = 65535;
  f.FuelLevelTenths = f.WaterLevelTenths = 255;
  f.FuelLevelTag = f.WaterLevelTag = tag;
  f.FuelSegment = f.WaterSegment = segment;
  f.FuelTangent = f.NoiseValue = f.FuelAddition = f.DeltaValue = parameter;
  f.AirValue = f.ScaleValue = 65535;
  f.HasRecordTime = true;
  f.RecordTime = 2958465.99998;  // 31.12.9999 23:59:58
  f.SensorAddress = 255;
  f.LevelCorrection = -32768;
  return f;
}

struct Case {
  const char* what;
  DiagramFile file;
  const char* segmentNumber;  // the cursor's segment read-out
};

const std::vector<Case> Cases = {
    {"largest count, tags FF, largest float", Widest(dgr::MaxSegments, 65535, 0xFF, std::numeric_limits<float>::lowest()), "1048576"},
    {"no segments, tags DD, widest fixed float", Widest(0, 65535, 0xDD, -999999.9f), "1"},
    {"seven-digit count, tags 0D, not a number", Widest(1048576, 0, 0x0D, std::nanf("")), "1048576"},
};

// The field's rectangle on the screen.
struct Rect {
  int x, y, w, h;
};
Rect OnScreen(const TControl* control) {
  Rect r{0, 0, control->Width(), control->Height()};
  for (const TControl* c = control; c != MForm; c = c->Parent()) {
    r.x += c->Left();
    r.y += c->Top();
  }
  r.x += MForm->Left() + MForm->Frame().Left;
  r.y += MForm->Top() + MForm->Frame().Top;
  return r;
}

// Ink is every pixel inside the one-pixel sunken frame that differs from the field's colour.
struct Ink {
  bool inFirstColumn = false;
  bool inLastColumn = false;
  int rows = 0;  // from the topmost to the lowest row with ink
  int columns = 0;
};
Ink InkOf(const TBitmap& shot, TColor face) {
  Ink ink;
  int top = shot.Height(), bottom = -1, left = shot.Width(), right = -1;
  for (int y = 1; y < shot.Height() - 1; ++y)
    for (int x = 1; x < shot.Width() - 1; ++x) {
      if (shot.Pixel(x, y) == face) continue;
      top = std::min(top, y);
      bottom = std::max(bottom, y);
      left = std::min(left, x);
      right = std::max(right, x);
    }
  if (bottom < 0) return ink;
  ink.inFirstColumn = left == 1;
  ink.inLastColumn = right == shot.Width() - 2;
  ink.rows = bottom - top + 1;
  ink.columns = right - left + 1;
  return ink;
}

// Digits drawn smaller than this many rows would be hard to read.
constexpr int ReadableInkRows = 6;

class ReadoutFitTest : public FltkTest {
protected:
  void SetUp() override {
    const char* argv[] = {"/opt/dgrview/bin/dgrview"};
    platform::system::SetCommandLine(1, argv);
    Application->CreateForm(MForm);
    Application->CreateForm(CForm);
    Settle();
  }

  static void ExpectWhole(TStaticText* field, const std::string& what) {
    const Rect r = OnScreen(field);
    const Ink ink = InkOf(CaptureScreen(r.x, r.y, r.w, r.h), field->Color());
    SCOPED_TRACE(what + ": " + field->Name() + " \"" + field->Caption() + "\"");
    EXPECT_GT(ink.columns, 0) << "nothing drawn";
    EXPECT_FALSE(ink.inFirstColumn) << "cut on the left";
    // A right-aligned text ends at the edge by design; only a centred one may be cut there.
    if (field->Alignment() != platform::forms::TAlignment::taRightJustify) {
      EXPECT_FALSE(ink.inLastColumn) << "cut on the right";
    }
    EXPECT_GE(ink.rows, ReadableInkRows);
  }
};

TEST_F(ReadoutFitTest, EveryReadoutShowsItsWidestTextWholeAndReadable) {
  for (const Case& c : Cases) {
    std::vector<TStaticText*> shown;
    for (const Readout& readout : Readouts()) {
      auto* field = Find<TStaticText>(MForm, readout.Control);
      const std::optional<std::string> text = readout.Text(c.file);
      if (!text || text->empty()) continue;
      field->SetCaption(*text);
      field->SetVisible(true);
      shown.push_back(field);
    }
    MForm->stSeg->SetCaption(c.segmentNumber);
    for (TStaticText* code : {MForm->stSVal, MForm->stFVal, MForm->stAVal}) code->SetCaption("255");
    shown.insert(shown.end(), {MForm->stSeg, MForm->stSVal, MForm->stFVal, MForm->stAVal});
    Settle();
    for (TStaticText* field : shown) ExpectWhole(field, c.what);
  }
}

TEST_F(ReadoutFitTest, ATextThatFitsKeepsTheDesignedSize) {
  MForm->stFLvl->SetCaption("1.0 (00)");
  MForm->stWLvl->SetCaption("65535.255 (DD)");
  Settle();
  auto inkRows = [](TStaticText* field) {
    const Rect r = OnScreen(field);
    return InkOf(CaptureScreen(r.x, r.y, r.w, r.h), field->Color()).rows;
  };
  EXPECT_GT(inkRows(MForm->stFLvl), inkRows(MForm->stWLvl)) << "the short text is drawn at the full size";
}

}  // namespace
