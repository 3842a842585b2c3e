/*
 * Moves diagram bytes between commands and files or the standard streams, and checks command lines
 * for clashes among them. ReadInput reads a file whole through DiagramFileReader and keeps its
 * identity. For standard input it reads in pieces up to a byte limit, decodes with
 * DecodeDiagramFile and keeps no identity. WriteOutput sends bytes to standard output or replaces
 * a file's content, and its text overload reuses the byte one. StandardInputOnce, SameSegmentCount
 * and OutputIsNoInput are checks a command makes before its work: each reports its own problem and
 * gives false, so the caller only has to stop.
 */
#include "Streams.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <iostream>
#include <span>
#include <vector>

#include <fmt/format.h>

#include "Report.h"
#include "diagram_file/DiagramFileBytes.h"
#include "platform/system/DisplayText.h"
#include "platform/system/FileReplacement.h"
#include "platform/system/FileStamp.h"
#include "platform/system/SystemError.h"

namespace dgr {

namespace {

// Reads standard input to its end into bytes, up to one byte more than MaxStandardInputBytes so
// that longer input is told apart. Gives "" or the reason it failed.
std::string ReadStandardInput(std::vector<std::uint8_t>& bytes) {
  // Reads in pieces of 65,536 bytes, so the buffer grows only as input arrives instead of holding
  // the whole limit at once.
  constexpr std::size_t Piece = 1 << 16;
  // One byte past the limit: once the buffer fills to Most, the input is known to be too long
  // without reading the rest of it.
  constexpr auto Most = static_cast<std::size_t>(MaxStandardInputBytes) + 1;
  while (bytes.size() < Most) {
    const std::size_t held = bytes.size();
    // Makes room for one more piece, capped at Most; holding 65,536 bytes well below the cap, it
    // grows to 131,072 and the read may fill only the new tail.
    bytes.resize(std::min(held + Piece, Most));
    const ssize_t got = ::read(STDIN_FILENO, bytes.data() + held, bytes.size() - held);
    // An interrupted read is retried, after giving back the room added for it so that bytes.size()
    // keeps counting only bytes read.
    if (got < 0 && errno == EINTR) {
      bytes.resize(held);
      continue;
    }
    // Keeps only what arrived; a negative got counts as 0, so on an error bytes holds what was
    // read before it.
    bytes.resize(held + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
    if (got < 0) return "standard input cannot be read: " + platform::system::SystemErrorText(platform::system::LastSystemError());
    // End of input before the limit: the bytes so far are the whole input.
    if (got == 0) return "";
  }
  // Reached only with bytes holding Most bytes, one more than allowed.
  return fmt::format("standard input holds more than {} bytes, the most a diagram file read from it may have", MaxStandardInputBytes);
}

}  // namespace

std::optional<InputDiagram> ReadInput(const std::string& path) {
  InputDiagram input;
  if (path == StandardStream) {
    std::vector<std::uint8_t> bytes;
    const std::string problem = ReadStandardInput(bytes);
    if (!problem.empty()) {
      ReportFileProblem(path, problem);
      return std::nullopt;
    }
    // Input from standard input leaves Identity empty, so OutputIsNoInput can match it only by
    // path.
    const ReadStatus status = DecodeDiagramFile(bytes, input.File);
    if (status != ReadStatus::Ok) {
      ReportFileProblem(path, ReadStatusText(status));
      return std::nullopt;
    }
    return input;
  }
  DiagramFileReader reader(path);
  if (!reader.Ok()) {
    ReportFileProblem(path, reader.Problem());
    return std::nullopt;
  }
  reader.Close();
  // The decoded file is moved out of the reader, which after this is used only for Identity.
  input.File = std::move(reader.File());
  input.Identity = reader.Identity();
  return input;
}

bool WriteOutput(const std::string& path, std::span<const std::uint8_t> bytes) {
  if (path == StandardStream) {
    std::cout.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return true;
  }
  // An empty text from ReplaceFileContent means success; any other text is the reason, reported
  // against path.
  const std::string problem = platform::system::ReplaceFileContent(path, bytes);
  if (!problem.empty()) ReportFileProblem(path, problem);
  return problem.empty();
}

bool WriteOutput(const std::string& path, std::string_view text) {
  // Views the text's characters as bytes without copying them and writes them through the byte
  // overload.
  return WriteOutput(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

bool StandardInputOnce(const std::string& command, const std::vector<std::string>& paths) {
  // Counts entries equal to "-": {"-", "a.dgr"} passes, {"-", "-"} fails.
  if (std::count(paths.begin(), paths.end(), StandardStream) <= 1) return true;
  ReportUsageProblem(command, "standard input (-) can be read once only");
  return false;
}

bool SameSegmentCount(const std::string& path, const DiagramFile& file, const std::string& otherPath,
                      const DiagramFile& other) {
  if (other.SegmentCount == file.SegmentCount) return true;
  // The message names path, escaped for display, but is reported against otherPath.
  ReportFileProblem(otherPath, fmt::format("has {} segments where {} has {}; only files of the same segment count "
                                           "are compared",
                                           other.SegmentCount, platform::system::EscapedForDisplay(path),
                                           file.SegmentCount));
  return false;
}

bool OutputIsNoInput(const std::string& output, const std::vector<InputFile>& read) {
  if (output == StandardStream) return true;
  // Looked up once for all inputs; where StampOfPath gives none, only equal path texts can match.
  const auto stamp = platform::system::StampOfPath(output);
  for (const InputFile& file : read) {
    // A match is either the same path text or, where both stamps are known, the same device and
    // inode; standard input has no Identity, and output is never "-" here.
    const bool same = output == file.Path || (stamp && file.Identity && stamp->Device == file.Identity->Stamp.Device &&
                                              stamp->Inode == file.Identity->Stamp.Inode);
    if (same) {
      ReportFileProblem(output, fmt::format("is the {}; nothing written", file.Role));
      return false;
    }
  }
  return true;
}

}  // namespace dgr
