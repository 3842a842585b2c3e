#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "diagram_file/DiagramFile.h"
#include "history/CodeHeatMap.h"
#include "history/DiagramInputs.h"
#include "history/LeftOutFile.h"

namespace dgr {

struct HistoryOptions {
  bool Recursive = false;  // read the sub-folders of the folders named too
  // The dump the viewer shows, or "" for none: its sensor and segment count choose the history
  // (before Sensor), and its row is the shown one.
  std::string ShownFile;
  // The sensor number (1 to 256) of the history; by default that of the first dump in time.
  std::optional<int> Sensor{};
  // Only dumps recorded from Since to Until, both included: texts of IsoRecordTime's form. Dumps
  // outside are passed over without being told.
  std::optional<std::string> Since{};
  std::optional<std::string> Until{};
  int MaxColumns = DefaultHeatMapColumns;  // of the heat-map
};

// One dump of a history: where it is, its record time and its header (arrays and comment empty).
struct HistoryDump {
  std::string Path;
  std::string RecordTime;  // as IsoRecordTime writes it
  DiagramFile Header;
};

// A history of one tank: the dumps of one sensor and one segment count, ordered by record time
// (dumps of the same second by path, in the viewer's folder order), and their sensor codes as
// the heat-map shows them, a row per dump in the same order.
struct HistoryScan {
  std::vector<HistoryDump> Dumps;
  CodeHeatMap Codes;
  int Sensor = 0;                 // 1 to 256; 0 when no dump was found
  std::int32_t SegmentCount = 0;
  std::optional<std::size_t> ShownRow;  // the shown file's row, when it is in the history
  // Why the shown file chooses nothing: it cannot be read, is no dump or has no record time.
  std::optional<std::string> ShownProblem;
  std::vector<LeftOutFile> LeftOut;   // in the order the files were found
  std::vector<FolderFindings> Folders;  // of the folders named
  std::size_t FilesFound = 0;
};

// Gathers the history the files and folders hold (folders as ListDiagramInputs lists them). Each
// file is read once, its header and sensor codes with one call where the codes lie near the
// start, on two threads that take the files in turn; what they found is taken in the order the
// files were found. A dump's codes are kept only as its row of heat-map cells, so what is held
// is the cells, a header per dump and, per thread, one dump's codes, however many files there
// are; the rows are put into time order in place.
HistoryScan ScanHistory(const std::vector<std::string>& filesAndFolders, const HistoryOptions& options);

}  // namespace dgr
