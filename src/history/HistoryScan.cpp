#include "history/HistoryScan.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "browse/FolderTree.h"
#include "history/DumpPartReader.h"
#include "history/RecordTime.h"

namespace dgr {

namespace {

int SensorOf(const DiagramFile& header) { return header.SensorAddress + 1; }

// A dump read so far only by its header, with its place among the files found.
struct Candidate {
  std::size_t Found = 0;
  HistoryDump Dump;
  platform::system::FileStamp Stamp;
};

// A file left out, with its place among the files found, so that all are told in that order.
struct Omission {
  std::size_t Found = 0;
  LeftOutFile File;
};

bool SameFile(const platform::system::FileStamp& a, const platform::system::FileStamp& b) {
  return a.Device == b.Device && a.Inode == b.Inode;
}

bool InSpan(const std::string& time, const HistoryOptions& options) {
  return (!options.Since || time >= *options.Since) && (!options.Until || time <= *options.Until);
}

// The dumps among the files, by their headers, in time order; the others into omissions.
std::vector<Candidate> ReadHeaders(const std::vector<std::string>& paths, const HistoryOptions& options,
                                   std::vector<Omission>& omissions) {
  std::vector<Candidate> candidates;
  for (std::size_t found = 0; found < paths.size(); ++found) {
    const DumpPartReader reader(paths[found]);
    if (reader.Problem()) {
      omissions.push_back({found, {paths[found], LeftOutReason::NoDump, *reader.Problem()}});
      continue;
    }
    std::optional<std::string> time = IsoRecordTime(reader.Header());
    if (!time) {
      omissions.push_back({found, {paths[found], LeftOutReason::NoRecordTime, "no record time, so no place in a history"}});
      continue;
    }
    if (!InSpan(*time, options)) continue;
    candidates.push_back({found, {paths[found], std::move(*time), reader.Header()}, reader.Stamp()});
  }
  std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    if (a.Dump.RecordTime != b.Dump.RecordTime) return a.Dump.RecordTime < b.Dump.RecordTime;
    return InFolderOrder(a.Dump.Path, b.Dump.Path);
  });
  return candidates;
}

// Why a dump is not of the history's sensor and segment count, or nothing when it is.
std::optional<Omission> Mismatch(const Candidate& candidate, int sensor, std::int32_t segmentCount) {
  const DiagramFile& header = candidate.Dump.Header;
  if (SensorOf(header) != sensor)
    return Omission{candidate.Found, {candidate.Dump.Path, LeftOutReason::OtherSensor,
                                      fmt::format("sensor {}, not the history's sensor {}", SensorOf(header), sensor)}};
  if (header.SegmentCount != segmentCount)
    return Omission{candidate.Found, {candidate.Dump.Path, LeftOutReason::OtherSegmentCount,
                                      fmt::format("{} segments, not the history's {}", header.SegmentCount, segmentCount)}};
  return std::nullopt;
}

}  // namespace

HistoryScan ScanHistory(const std::vector<std::string>& filesAndFolders, const HistoryOptions& options) {
  HistoryScan scan;
  DiagramInputs inputs = ListDiagramInputs(filesAndFolders, options.Recursive);
  scan.Folders = std::move(inputs.Folders);
  scan.FilesFound = inputs.Paths.size();

  std::optional<Candidate> shown;
  if (!options.ShownFile.empty()) {
    const DumpPartReader reader(options.ShownFile);
    if (reader.Problem()) scan.ShownProblem = *reader.Problem();
    else if (!IsoRecordTime(reader.Header())) scan.ShownProblem = "no record time, so no place in a history";
    else shown = Candidate{0, {options.ShownFile, "", reader.Header()}, reader.Stamp()};
  }

  std::vector<Omission> omissions;
  std::vector<Candidate> candidates = ReadHeaders(inputs.Paths, options, omissions);
  if (shown) {
    scan.Sensor = SensorOf(shown->Dump.Header);
    scan.SegmentCount = shown->Dump.Header.SegmentCount;
  } else if (options.Sensor) {
    scan.Sensor = *options.Sensor;
    const auto first = std::find_if(candidates.begin(), candidates.end(),
                                    [&](const Candidate& c) { return SensorOf(c.Dump.Header) == scan.Sensor; });
    if (first != candidates.end()) scan.SegmentCount = first->Dump.Header.SegmentCount;
  } else if (!candidates.empty()) {
    scan.Sensor = SensorOf(candidates.front().Dump.Header);
    scan.SegmentCount = candidates.front().Dump.Header.SegmentCount;
  }

  std::erase_if(candidates, [&](const Candidate& candidate) {
    std::optional<Omission> mismatch = Mismatch(candidate, scan.Sensor, scan.SegmentCount);
    if (mismatch) omissions.push_back(std::move(*mismatch));
    return mismatch.has_value();
  });

  // The codes, in time order, one dump at a time through one buffer.
  scan.Codes = CodeHeatMap(scan.SegmentCount, options.MaxColumns);
  scan.Codes.Reserve(candidates.size());
  scan.Dumps.reserve(candidates.size());
  std::vector<std::uint8_t> codes;
  for (Candidate& candidate : candidates) {
    const DumpPartReader reader(candidate.Dump.Path);
    const DiagramFile& header = reader.Header();
    if (reader.Problem() || header.SegmentCount != scan.SegmentCount || header.HeaderLength != candidate.Dump.Header.HeaderLength) {
      omissions.push_back({candidate.Found, {candidate.Dump.Path, LeftOutReason::NoDump,
                                             reader.Problem().value_or("changed while the history was read")}});
      continue;
    }
    reader.ReadCodes(codes);
    scan.Codes.Append(codes);
    if (shown && SameFile(reader.Stamp(), shown->Stamp)) scan.ShownRow = scan.Dumps.size();
    scan.Dumps.push_back(std::move(candidate.Dump));
  }

  std::stable_sort(omissions.begin(), omissions.end(), [](const Omission& a, const Omission& b) { return a.Found < b.Found; });
  for (Omission& omission : omissions) scan.LeftOut.push_back(std::move(omission.File));
  return scan;
}

}  // namespace dgr
