/*
 * Ranks dump files by how far their sensor codes are from a reference dump's. The reference's
 * header and codes are read first, and a problem there ends the ranking. Each listed file is then
 * opened with a shared lead buffer. Files that are no dump, or that have another segment count,
 * are set aside with a reason. The others are compared and kept as rows, which are finally sorted
 * most different first.
 */
#include "history/DumpRanking.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "browse/FolderTree.h"
#include "history/DumpPartReader.h"
#include "history/LevelValue.h"
#include "history/RecordTime.h"

namespace dgr {

namespace {

double FuelLevel(const DiagramFile& header) { return LevelValue(header.FuelLevelWhole, header.FuelLevelTenths); }
double WaterLevel(const DiagramFile& header) { return LevelValue(header.WaterLevelWhole, header.WaterLevelTenths); }

bool MoreDifferent(const RankedDump& a, const RankedDump& b) {
  if (a.Codes.Sum != b.Codes.Sum) return a.Codes.Sum > b.Codes.Sum;
  if (a.RecordTime != b.RecordTime) {
    // When only one dump has a record time, the one that has it ranks first.
    if (!a.RecordTime || !b.RecordTime) return a.RecordTime.has_value();
    // Record times are compared as strings, earlier first.
    return *a.RecordTime < *b.RecordTime;
  }
  // Path order breaks remaining ties, so equal dumps still come out in a fixed order.
  return InFolderOrder(a.Path, b.Path);
}

}  // namespace

// reference must hold at least as many codes as codes. For example, codes {10, 20} against {12,
// 20} give 1 differing segment, a sum of 2 and a largest difference of 2.
CodeDifference CompareCodes(std::span<const std::uint8_t> codes, std::span<const std::uint8_t> reference) {
  CodeDifference difference;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const int apart = std::abs(int(codes[i]) - int(reference[i]));
    difference.DifferingSegments += apart != 0;
    difference.Sum += apart;
    difference.Largest = std::max(difference.Largest, apart);
  }
  return difference;
}

DumpRanking RankDumps(const std::string& referencePath, const std::vector<std::string>& filesAndFolders, bool recursive) {
  DumpRanking ranking;
  std::vector<std::uint8_t> referenceCodes;
  {
    // The block closes the reference file before the scan starts, keeping only its header and
    // codes.
    const DumpPartReader reference(referencePath);
    if (reference.Problem()) {
      ranking.ReferenceProblem = reference.Problem();
      return ranking;
    }
    ranking.Reference = reference.Header();
    reference.ReadCodes(referenceCodes);
  }
  DiagramInputs inputs = ListDiagramInputs(filesAndFolders, recursive);
  ranking.Folders = std::move(inputs.Folders);
  ranking.FilesFound = inputs.Paths.size();
  std::vector<std::uint8_t> codes;
  // The header and the codes of a dump of up to some 16,000 segments come with one read.
  std::vector<std::uint8_t> lead(std::size_t(16) << 10);
  for (const std::string& path : inputs.Paths) {
    const DumpPartReader reader(path, lead);
    if (reader.Problem()) {
      ranking.LeftOut.push_back({path, LeftOutReason::NoDump, *reader.Problem()});
      continue;
    }
    const DiagramFile& header = reader.Header();
    // Matching counts are required because CompareCodes indexes the reference position by
    // position.
    if (header.SegmentCount != ranking.Reference.SegmentCount) {
      ranking.LeftOut.push_back({path, LeftOutReason::OtherSegmentCount,
                                 fmt::format("{} segments, not the reference's {}", header.SegmentCount,
                                             ranking.Reference.SegmentCount)});
      continue;
    }
    // codes keeps its storage from dump to dump, and only the comparison result is kept.
    reader.ReadCodes(codes);
    ranking.Dumps.push_back({path, IsoRecordTime(header), header, CompareCodes(codes, referenceCodes),
                             LevelDifference(FuelLevel(header), FuelLevel(ranking.Reference)),
                             LevelDifference(WaterLevel(header), WaterLevel(ranking.Reference))});
  }
  std::sort(ranking.Dumps.begin(), ranking.Dumps.end(), MoreDifferent);
  return ranking;
}

}  // namespace dgr
