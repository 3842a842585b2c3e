/*
 * Checks the --excel option on every dgrtool command that writes CSV. Small files built by
 * WithCodes go through export, diff, summary, history and rank, and the whole CSV output is
 * compared with text worked out from the fields set here. --excel alone, before the CSV option and
 * after it must all give the same bytes. Two more tests check that --excel is refused with any
 * other --format, and that a command's help offers --excel exactly when the command can write CSV.
 */
#include <gtest/gtest.h>

#include <regex>

#include "CommandList.h"
#include "RunTool.h"
#include "diagram_file/ByteEdits.h"

using dgr::EncodeDiagramFile;

namespace {

const std::string Bom = "\xEF\xBB\xBF";

// Builds a minimal file with a 52-byte header and a segment count taken from the code array. The
// fuel and air arrays are given separately, so the callers keep all three the same length.
DiagramFile WithCodes(std::vector<std::uint8_t> code, std::vector<std::uint8_t> fuel, std::vector<std::uint8_t> air) {
  DiagramFile file;
  file.HeaderLength = 52;
  file.SegmentCount = static_cast<std::int32_t>(code.size());
  file.CodeData = std::move(code);
  file.FuelData = std::move(fuel);
  file.AirData = std::move(air);
  return file;
}

// Every CSV the tool writes, with --excel: ';' between fields (a field holding one quoted),
// ',' as the decimal mark of numbers only, UTF-8 with a byte-order mark, CR LF line ends; the
// same with --format csv (--csv) given as well.
TEST(DgrtoolExcel, EveryCsvOpensInASpreadsheetWithADecimalComma) {
  ScratchFolder folder;
  // Fuel 255 and air 0 or 255 show as empty cells in the export below, while fuel 7 shows as 7.
  DiagramFile levels = WithCodes({10, 20}, {255, 7}, {0, 255});
  levels.FuelLevelWhole = 123;
  levels.FuelLevelTenths = 4;
  levels.FuelLevelTag = 0x0A;
  levels.AirValue = 36;
  levels.FuelTangent = -0.125f;
  levels.FuelSegment = 3;
  // A ';', a ',', quotes and a '.' together: the summary must quote the field, double the quotes,
  // and leave "1.5" alone because it is text, not a number.
  const std::string comment = "a;b, \"c\" 1.5";
  levels.Comment.assign(comment.begin(), comment.end());
  const std::string a = folder.Write("a.dgr", EncodeDiagramFile(levels));
  const std::string b = folder.Write("b.dgr", EncodeDiagramFile(WithCodes({15, 20}, {255, 7}, {0, 255})));
  // A copy with a 64-byte header, so it has room for a record time and sensor, which the history
  // and rank rows need.
  DiagramFile dated = levels;
  dated.HeaderLength = 64;
  dated.Comment.clear();
  dated.RecordTime = 45413.5;  // 2024-05-01T12:00:00
  dated.SensorAddress = 2;
  // Shown as -1,5, one tenth of the stored value.
  dated.LevelCorrection = -15;
  const std::string timed = folder.Write("timed.dgr", EncodeDiagramFile(dated));
  // Only segment 1 changes, from 10 to 15, and the fuel level drops from 123.4 to 120.0. Rank
  // therefore shows 1 differing segment, a sum and largest difference of 5, and a fuel difference
  // of -3,4.
  dated.CodeData = {15, 20};
  dated.FuelLevelWhole = 120;
  dated.FuelLevelTenths = 0;
  const std::string later = folder.Write("later.dgr", EncodeDiagramFile(dated));
  const std::string HistoryHeader =
      "file;recordTime;sensor;segmentCount;fuelLevel;fuelLevelTag;waterLevel;waterLevelTag;levelCorrection;transition;"
      "scaleValue;airValue;fuelTangent;noiseValue;fuelAddition;deltaValue\r\n";
  struct Case {
    std::vector<std::string> arguments;
    std::string out;
    int status;
  };
  // Diff exits with 1 when the files differ; its difference column is codeB minus codeA, so
  // swapping the files flips 5 to -5. In the summary, whole 123 and tenths 4 become 123,4, the tag
  // 0x0A becomes 0A, and a SensorAddress of 2 shows as sensor 3.
  for (const Case& c : std::vector<Case>{
           {{"export", a}, Bom + "segment;code;fuel;air\r\n1;10;;\r\n2;20;7;\r\n", 0},
           {{"diff", a, b}, Bom + "segment;codeA;codeB;difference\r\n1;10;15;5\r\n", 1},
           {{"diff", b, a}, Bom + "segment;codeA;codeB;difference\r\n1;15;10;-5\r\n", 1},
           {{"summary", a},
            Bom +
                "file;recordTime;sensor;siteMode;segmentCount;fuelLevel;fuelLevelTag;uncorrectedFuelLevel;levelCorrection;"
                "waterLevel;waterLevelTag;fuelSegment;waterSegment;transition;scaleValue;airValue;fuelTangent;noiseValue;"
                "fuelAddition;deltaValue;commentFirstLine\r\n" +
                a + ";;;АЗС;2;123,4;0A;;;0,0;00;3;0;0,375;0,0;4,5;-0,125;0,0;0,0;0,0;\"a;b, \"\"c\"\" 1.5\"\r\n",
            0},
           {{"history", timed}, Bom + HistoryHeader + timed + ";2024-05-01T12:00:00;3;2;123,4;0A;0,0;00;-1,5;0,375;0,0;4,5;-0,125;0,0;0,0;0,0\r\n", 0},
           {{"rank", "--reference", timed, later},
            Bom + "file;recordTime;sensor;differingSegments;codeDifferenceSum;largestCodeDifference;fuelLevelDifference;"
                  "waterLevelDifference\r\n" +
                later + ";2024-05-01T12:00:00;3;1;5;5;-3,4;0,0\r\n",
            0},
       }) {
    // history and rank choose CSV by --csv, the others by --format csv.
    const bool flags = c.arguments[0] == "history" || c.arguments[0] == "rank";
    // This is the command's own way of asking for CSV, so it can be tried both before and after
    // --excel.
    const std::vector<std::string> csvOption = flags ? std::vector<std::string>{"--csv"} : std::vector<std::string>{"--format", "csv"};
    std::vector<std::string> before = csvOption, after = {"--excel"};
    before.push_back("--excel");
    after.insert(after.end(), csvOption.begin(), csvOption.end());
    // --excel alone, the CSV option then --excel, and --excel then the CSV option must all give
    // the same bytes.
    for (const std::vector<std::string>& options : {std::vector<std::string>{"--excel"}, before, after}) {
      std::vector<std::string> arguments = c.arguments;
      arguments.insert(arguments.end(), options.begin(), options.end());
      const ToolRun run = RunDgrtool(folder, arguments);
      EXPECT_EQ(run.status, c.status) << c.arguments[0] << ": " << run.err;
      EXPECT_EQ(run.out, c.out) << c.arguments[0] << " " << options.size();
    }
  }
  // Into a file as to standard output.
  const std::string csv = folder.Path("a.csv");
  // The -o output must get the same bytes as standard output, byte-order mark included.
  ASSERT_EQ(RunDgrtool(folder, {"export", a, "--excel", "-o", csv}).status, 0);
  EXPECT_EQ(FileText(csv), Bom + "segment;code;fuel;air\r\n1;10;;\r\n2;20;7;\r\n");
  // Plain CSV stays as it was.
  EXPECT_EQ(RunDgrtool(folder, {"export", a}).out, "segment,code,fuel,air\r\n1,10,,\r\n2,20,7,\r\n");
}

// --excel writes CSV: with another --format it is refused, in either order.
TEST(DgrtoolExcel, GoesWithNoOtherFormat) {
  ScratchFolder folder;
  const std::string a = folder.Write("a.dgr", EncodeDiagramFile(WithCodes({1}, {1}, {1})));
  // Json and text each tried before and after --excel; every order gives status 2, nothing on
  // standard output, and the same one-line message.
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {"summary", a, "--format", "json", "--excel"},
           {"summary", a, "--excel", "--format", "text"},
           {"export", a, "--excel", "--format", "json"},
           {"diff", a, a, "--format", "text", "--excel"},
       }) {
    const ToolRun run = RunDgrtool(folder, arguments);
    EXPECT_EQ(run.status, 2) << arguments[0];
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "dgrtool: " + arguments[0] + ": --excel: writes CSV for a spreadsheet and goes with no other --format than csv\n");
  }
}

// Each command that can write CSV offers --excel.
TEST(DgrtoolExcel, EveryCommandWritingCsvOffersIt) {
  ScratchFolder folder;
  int offering = 0;
  for (const std::string& command : ToolCommandNames(folder)) {
    const std::string help = RunDgrtool(folder, {command, "--help"}).out;
    // A command counts as writing CSV when its help lists csv among the --format choices or offers
    // a --csv line.
    const bool csv = std::regex_search(help, std::regex(R"(--format TEXT:\{[a-z,]*csv)")) || help.find("\n  --csv") != std::string::npos;
    // --excel must be offered exactly when CSV is, so it is neither missing from a CSV command nor
    // shown on any other.
    EXPECT_EQ(help.find("  --excel") != std::string::npos, csv) << command;
    offering += csv;
  }
  // Pins how many commands offer CSV, so a command that gains or loses CSV output must change this
  // number.
  EXPECT_EQ(offering, 5);
}

}  // namespace
