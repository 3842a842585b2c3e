/*
 * Checks the text that ReadoutText gives for each named read-out control of a loaded DiagramFile,
 * and the caption that DiagramCaption builds. Each test sets a few fields on a file from Header
 * and compares the control texts with the expected strings case by case.
 */
#include "diagram_file/Readouts.h"

#include <gtest/gtest.h>

#include <bit>

using dgr::DiagramCaption;
using dgr::DiagramFile;

namespace {

// The read-outs a load fills for f, by control name.
struct ReadoutTexts {
  // Held by reference, so the DiagramFile must outlive the ReadoutTexts. Each test keeps both
  // inside one loop pass.
  const DiagramFile& file;
  std::optional<std::string> operator[](std::string_view control) const { return dgr::ReadoutText(file, control); }
};
ReadoutTexts MakeReadoutTexts(const DiagramFile& f) { return {f}; }

// Every file has 256 segments. Only headers of 62 bytes or more get HasRecordTime, so a 52-byte
// header also tests read-outs that need a longer header.
DiagramFile Header(std::uint32_t headerLength) {
  DiagramFile f;
  f.HeaderLength = headerLength;
  f.SegmentCount = 256;
  f.HasRecordTime = headerLength >= 62;
  return f;
}

TEST(ReadoutTexts, LevelsShowTheirBytesUnchanged) {
  struct Case {
    std::uint16_t whole;
    std::uint8_t tenths, tag;
    const char* text;
  };
  // The tenths byte is printed as it stands, not carried: 12 gives "1234.12", not "1235.2". The
  // tag is shown as two hex digits, so 10 gives "0A".
  for (const Case& c : std::vector<Case>{{1234, 5, 10, "1234.5 (0A)"}, {1234, 12, 10, "1234.12 (0A)"}, {0, 0, 0, "0.0 (00)"}, {65535, 255, 255, "65535.255 (FF)"}}) {
    DiagramFile f = Header(64);
    f.FuelLevelWhole = f.WaterLevelWhole = c.whole;
    f.FuelLevelTenths = f.WaterLevelTenths = c.tenths;
    f.FuelLevelTag = f.WaterLevelTag = c.tag;
    ReadoutTexts texts = MakeReadoutTexts(f);
    EXPECT_EQ(texts["stFLvl"], c.text);
    EXPECT_EQ(texts["stWLvl"], c.text);
  }
}

TEST(ReadoutTexts, SegmentsAndEighths) {
  struct Case {
    std::uint16_t segment;
    const char* segmentText;
    const char* eighths;
  };
  // The segment text is the segment and SegmentCount minus it, with no clamping: 300 against 256
  // gives "-44". The other three show the value divided by 8 with two decimals: 100 gives 12.50,
  // and 1 gives 0.125, shown rounded as "0.13".
  for (const Case& c : std::vector<Case>{{100, "100 / 156", "12.50"}, {300, "300 / -44", "37.50"}, {1, "1 / 255", "0.13"}, {0, "0 / 256", "0.00"}}) {
    DiagramFile f = Header(64);
    f.FuelSegment = f.WaterSegment = f.AirValue = f.ScaleValue = c.segment;
    ReadoutTexts texts = MakeReadoutTexts(f);
    EXPECT_EQ(texts["stCFsn"], c.segmentText);
    EXPECT_EQ(texts["stWsn"], c.segmentText);
    EXPECT_EQ(texts["stRng"], c.eighths);
    EXPECT_EQ(texts["stAFnd"], c.eighths);
    EXPECT_EQ(texts["stFADif"], c.eighths);
  }
}

TEST(ReadoutTexts, CorrectionAndUncorrectedLevel) {
  struct Case {
    std::uint32_t headerLength;
    std::uint16_t whole;
    std::uint8_t tenths;
    std::int16_t correction;
    const char* fnd;
    std::optional<std::string> rflvl;
  };
  // The correction is in tenths: -15 shows as "-1.5". The uncorrected level is the level minus the
  // correction: 1234.5 - (-1.5) = 1236.0. It is absent when the correction is 0 or the level is
  // 0.0. A level of 0.1 with 15 still shows "-1.4". A 52-byte header leaves stFnd empty.
  for (const Case& c : std::vector<Case>{{64, 1234, 5, -15, "-1.5", "1236.0"},
                                         {64, 1234, 5, 15, "1.5", "1233.0"},
                                         {64, 1234, 5, 0, "0.0", std::nullopt},
                                         {52, 1234, 5, 0, "", std::nullopt},
                                         {64, 0, 0, 15, "1.5", std::nullopt},
                                         {64, 0, 1, 15, "1.5", "-1.4"},
                                         {64, 0, 0, -32768, "-3276.8", std::nullopt}}) {
    DiagramFile f = Header(c.headerLength);
    f.FuelLevelWhole = c.whole;
    f.FuelLevelTenths = c.tenths;
    f.LevelCorrection = c.correction;
    ReadoutTexts texts = MakeReadoutTexts(f);
    EXPECT_EQ(texts["stFnd"], c.fnd) << c.correction;
    EXPECT_EQ(texts["stRFLvl"], c.rflvl) << c.correction;
  }
}

TEST(ReadoutTexts, FloatsWithThreeDecimalsAndLargeOnesInExponentForm) {
  struct Case {
    std::uint32_t bits;
    const char* text;
  };
  // Fixed notation with three decimals holds up to 999999.000, and 1e6 already switches to
  // "1.000E+06". NaN and infinities are written in capitals.
  for (const Case& c : std::vector<Case>{{0x3F800000, "1.000"}, {0x00000000, "0.000"}, {0x40490FDB, "3.142"}, {0xBE800000, "-0.250"}, {0x3A800000, "0.001"}, {0x7FC00000, "NAN"},
                                         {0x7F800000, "INF"}, {0xFF800000, "-INF"}, {0x497423F0, "999999.000"},
                                         {0x49742400, "1.000E+06"}, {0x7F7FFFFF, "3.403E+38"}, {0xFF7FFFFF, "-3.403E+38"}}) {
    DiagramFile f = Header(64);
    f.FuelTangent = f.NoiseValue = f.FuelAddition = f.DeltaValue = std::bit_cast<float>(c.bits);
    ReadoutTexts texts = MakeReadoutTexts(f);
    for (const char* control : {"stFtg", "stShum", "stFadd", "stDelta"}) EXPECT_EQ(texts[control], c.text) << control << std::hex << c.bits;
  }
}

TEST(ReadoutTexts, BottomBarByHeaderLength) {
  struct Case {
    std::uint32_t headerLength;
    std::uint8_t address;
    double time;
    const char* sensor;
    const char* dateTime;
  };
  // The sensor number is the address plus one, so 255 shows as 256. RecordTime counts days, and
  // the fraction gives the time of day: 1.5 is one day after 0.0, at noon. An out-of-range time
  // such as -1e9 leaves the date empty. A 52-byte header empties both.
  for (const Case& c : std::vector<Case>{{62, 0, 0.0, "Датчик № 1", "30.12.99  00:00:00"},
                                         {64, 255, 1.5, "Датчик № 256", "31.12.99  12:00:00"},
                                         {64, 3, -1e9, "Датчик № 4", ""},
                                         {52, 3, 1.5, "", ""}}) {
    DiagramFile f = Header(c.headerLength);
    f.SensorAddress = c.address;
    f.RecordTime = c.time;
    ReadoutTexts texts = MakeReadoutTexts(f);
    EXPECT_EQ(texts["stSAdr"], c.sensor);
    EXPECT_EQ(texts["stDTime"], c.dateTime);
    EXPECT_EQ(texts["stSegNum"], "Сегментов : 256");
    EXPECT_EQ(texts["stVer"], "");
  }
}

// Only the part after the last slash is kept, spaces in the folder name included.
TEST(DiagramCaption, NamesTheFileWithoutItsFolder) {
  EXPECT_EQ(DiagramCaption("/data/site 1/T-05.dgr"), "ДИАГРАММА ДАТЧИКА : T-05.dgr");
  EXPECT_EQ(DiagramCaption("a.dgr"), "ДИАГРАММА ДАТЧИКА : a.dgr");
}

}  // namespace
