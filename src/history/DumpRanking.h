#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "diagram_file/DiagramFile.h"
#include "history/DiagramInputs.h"
#include "history/LeftOutFile.h"

namespace dgr {

// How the sensor codes of a dump differ from a reference's, segment by segment.
struct CodeDifference {
  std::int32_t DifferingSegments = 0;
  std::int64_t Sum = 0;  // of the absolute differences
  int Largest = 0;       // absolute difference
};

// Compares codes with reference, which has as many.
CodeDifference CompareCodes(std::span<const std::uint8_t> codes, std::span<const std::uint8_t> reference);

struct RankedDump {
  std::string Path;
  std::optional<std::string> RecordTime;  // as IsoRecordTime writes it
  DiagramFile Header;                     // arrays and comment empty
  CodeDifference Codes;
  // The dump's level minus the reference's, both as their read-outs show them (LevelDifference).
  double FuelLevelDifference = 0;
  double WaterLevelDifference = 0;
};

struct DumpRanking {
  // Why the reference cannot be compared with: it cannot be read or is no dump. Nothing else is
  // read then.
  std::optional<std::string> ReferenceProblem;
  DiagramFile Reference;  // its header
  // Most different first: by the sum of the absolute code differences, then by record time
  // (dumps without one last), then by path in the viewer's folder order.
  std::vector<RankedDump> Dumps;
  std::vector<LeftOutFile> LeftOut;  // no dumps and dumps of another segment count, as found
  std::vector<FolderFindings> Folders;
  std::size_t FilesFound = 0;
};

// Ranks the dumps the files and folders hold (as ListDiagramInputs lists them) by how their
// sensor codes differ from those of the reference. The files are read one at a time, the codes
// of each compared and let go, so that what is held besides a row per dump is the codes of the
// reference and of one dump.
DumpRanking RankDumps(const std::string& referencePath, const std::vector<std::string>& filesAndFolders, bool recursive);

}  // namespace dgr
