#include "history/HistoryScan.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <future>
#include <numeric>
#include <utility>

#include <fmt/format.h>

#include "browse/FolderTree.h"
#include "history/DumpPartReader.h"
#include "history/RecordTime.h"

namespace dgr {

namespace {

int SensorOf(const DiagramFile& header) { return header.SensorAddress + 1; }

// Files read at a time: their results wait to be taken in the order found.
constexpr std::size_t FilesPerBatch = 1024;

// What reading a file gave.
enum class Outcome { NoDump, NoRecordTime, OutsideSpan, Dump };

struct FileRead {
  Outcome Result = Outcome::NoDump;
  std::string Problem;  // why it is no dump
  std::string RecordTime;
  DiagramFile Header;
  platform::system::FileStamp Stamp;
  std::vector<std::uint8_t> Cells;  // of the dump's heat-map row, for its own segment count
};

// What a thread reads with, kept from file to file. The lead holds the header and codes of
// dumps of up to some 16,000 segments, so that one read takes both.
struct ReadBuffers {
  std::vector<std::uint8_t> Lead = std::vector<std::uint8_t>(std::size_t(16) << 10);
  std::vector<std::uint8_t> Codes;
};

// A dump read with its codes, with its place among the files found and where its cells lie.
struct Candidate {
  std::size_t Found = 0;
  HistoryDump Dump;
  platform::system::FileStamp Stamp;
  std::size_t CellsAt = 0;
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

// Reads a file's header and, for a dump of the history's span, its codes as the row of cells a
// heat-map of its own segment count holds.
void ReadFile(const std::string& path, const HistoryOptions& options, FileRead& read, ReadBuffers& buffers) {
  const DumpPartReader reader(path, buffers.Lead);
  if (reader.Problem()) {
    read.Result = Outcome::NoDump;
    read.Problem = *reader.Problem();
    return;
  }
  std::optional<std::string> time = IsoRecordTime(reader.Header());
  if (!time) {
    read.Result = Outcome::NoRecordTime;
    return;
  }
  if (!InSpan(*time, options)) {
    read.Result = Outcome::OutsideSpan;
    return;
  }
  read.Result = Outcome::Dump;
  read.RecordTime = std::move(*time);
  read.Header = reader.Header();
  read.Stamp = reader.Stamp();
  const CodeHeatMap shape(read.Header.SegmentCount, options.MaxColumns);
  read.Cells.resize(std::size_t(shape.Columns()));
  shape.CellsOf(reader.Codes(buffers.Codes), read.Cells.data());
}

// Reads files [begin, end) of paths into reads, on this thread and one more, each taking the
// next file that neither has taken, so that one file's system calls overlap another's.
void ReadFiles(const std::vector<std::string>& paths, std::size_t begin, std::size_t end, const HistoryOptions& options,
               std::vector<FileRead>& reads, std::array<ReadBuffers, 2>& buffers) {
  std::atomic<std::size_t> next{begin};
  const auto readOn = [&](ReadBuffers& own) {
    for (std::size_t i = next++; i < end; i = next++) ReadFile(paths[i], options, reads[i - begin], own);
  };
  if (end - begin < 2) return readOn(buffers[0]);
  // Where the system gives no more threads, the helper finds no file left when asked for.
  std::future<void> helper = std::async(std::launch::async | std::launch::deferred, readOn, std::ref(buffers[1]));
  readOn(buffers[0]);
  helper.get();
}

// The dumps among the files, in time order, their cells into cells; the others into omissions.
std::vector<Candidate> ReadDumps(const std::vector<std::string>& paths, const HistoryOptions& options,
                                 std::vector<std::uint8_t>& cells, std::vector<Omission>& omissions) {
  std::vector<Candidate> candidates;
  std::vector<FileRead> reads(std::min(paths.size(), FilesPerBatch));
  std::array<ReadBuffers, 2> buffers;
  for (std::size_t begin = 0; begin < paths.size(); begin += FilesPerBatch) {
    const std::size_t end = std::min(paths.size(), begin + FilesPerBatch);
    ReadFiles(paths, begin, end, options, reads, buffers);
    for (std::size_t found = begin; found < end; ++found) {
      FileRead& read = reads[found - begin];
      switch (read.Result) {
        case Outcome::NoDump:
          omissions.push_back({found, {paths[found], LeftOutReason::NoDump, std::move(read.Problem)}});
          break;
        case Outcome::NoRecordTime:
          omissions.push_back({found, {paths[found], LeftOutReason::NoRecordTime, "no record time, so no place in a history"}});
          break;
        case Outcome::OutsideSpan: break;
        case Outcome::Dump:
          // Room for the rest of the files at this row's width: in a folder of one tank's dumps,
          // what all the rows need.
          if (candidates.empty()) cells.reserve((paths.size() - found) * read.Cells.size());
          candidates.push_back({found, {paths[found], std::move(read.RecordTime), read.Header}, read.Stamp, cells.size()});
          cells.insert(cells.end(), read.Cells.begin(), read.Cells.end());
          break;
      }
    }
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

// Moves the rows of the kept dumps (in time order, each of columns cells) within cells to the
// front, in that order, in place: first in the order found, each to its place among them, which
// never lies past where it is; then by following each cycle of the move to time order.
void ArrangeRows(std::vector<std::uint8_t>& cells, const std::vector<Candidate>& kept, std::size_t columns) {
  // Rows of dumps without segments are empty: nothing to move, and maybe no buffer to move it in.
  if (columns == 0) {
    cells.clear();
    return;
  }
  const std::size_t count = kept.size();
  std::vector<std::size_t> byFound(count);  // the time rank of each, in the order found
  std::iota(byFound.begin(), byFound.end(), std::size_t{0});
  std::sort(byFound.begin(), byFound.end(), [&](std::size_t a, std::size_t b) { return kept[a].Found < kept[b].Found; });
  std::vector<std::size_t> source(count);  // where the row of each time rank stands after the first step
  for (std::size_t rank = 0; rank < count; ++rank) {
    std::memmove(cells.data() + rank * columns, cells.data() + kept[byFound[rank]].CellsAt, columns);
    source[byFound[rank]] = rank;
  }
  std::vector<std::uint8_t> held(columns);
  std::vector<bool> placed(count);
  for (std::size_t start = 0; start < count; ++start) {
    if (placed[start]) continue;
    std::copy_n(cells.data() + start * columns, columns, held.data());
    for (std::size_t to = start;; to = source[to]) {
      placed[to] = true;
      if (source[to] == start) {
        std::copy_n(held.data(), columns, cells.data() + to * columns);
        break;
      }
      std::copy_n(cells.data() + source[to] * columns, columns, cells.data() + to * columns);
    }
  }
  cells.resize(count * columns);
}

}  // namespace

HistoryScan ScanHistory(const std::vector<std::string>& filesAndFolders, const HistoryOptions& options) {
  HistoryScan scan;
  DiagramInputs inputs = ListDiagramInputs(filesAndFolders, options.Recursive);
  scan.Folders = std::move(inputs.Folders);
  scan.FilesFound = inputs.Paths.size();

  std::optional<platform::system::FileStamp> shownStamp;
  std::optional<DiagramFile> shown;
  if (!options.ShownFile.empty()) {
    const DumpPartReader reader(options.ShownFile);
    if (reader.Problem()) scan.ShownProblem = *reader.Problem();
    else if (!IsoRecordTime(reader.Header())) scan.ShownProblem = "no record time, so no place in a history";
    else {
      shown = reader.Header();
      shownStamp = reader.Stamp();
    }
  }

  std::vector<Omission> omissions;
  std::vector<std::uint8_t> cells;
  std::vector<Candidate> candidates = ReadDumps(inputs.Paths, options, cells, omissions);
  if (shown) {
    scan.Sensor = SensorOf(*shown);
    scan.SegmentCount = shown->SegmentCount;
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

  scan.Codes = CodeHeatMap(scan.SegmentCount, options.MaxColumns);
  ArrangeRows(cells, candidates, std::size_t(scan.Codes.Columns()));
  scan.Codes.TakeRows(std::move(cells), candidates.size());
  scan.Dumps.reserve(candidates.size());
  for (Candidate& candidate : candidates) {
    if (shownStamp && SameFile(candidate.Stamp, *shownStamp)) scan.ShownRow = scan.Dumps.size();
    scan.Dumps.push_back(std::move(candidate.Dump));
  }

  std::stable_sort(omissions.begin(), omissions.end(), [](const Omission& a, const Omission& b) { return a.Found < b.Found; });
  for (Omission& omission : omissions) scan.LeftOut.push_back(std::move(omission.File));
  return scan;
}

}  // namespace dgr
