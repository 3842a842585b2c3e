#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "diagram_file/DiagramFile.h"
#include "diagram_file/DiagramFileEncoder.h"

namespace dgr {

// The file name that stands for standard input, or standard output after -o.
inline constexpr std::string_view StandardStream = "-";

// Most bytes read from standard input: the largest file the tool writes and the reader uses
// whole, a header of MaxEncodedHeaderLength bytes, MaxSegments segments and a comment area of
// MaxCommentBytes (19,988,480 bytes). Longer input is refused unread, so that it never costs more
// memory than this.
inline constexpr std::int64_t MaxStandardInputBytes =
    std::int64_t{MaxEncodedHeaderLength} + 3 * std::int64_t{MaxSegments} + MaxCommentBytes;

struct InputDiagram {
  DiagramFile File;
  std::optional<FileIdentity> Identity;  // none for standard input
};

// Reads the diagram file at path whole, or standard input for "-". On failure reports it
// (ReportFileProblem) and gives nothing.
std::optional<InputDiagram> ReadInput(const std::string& path);

// Writes bytes to standard output for "-", else replaces the file at path all at once
// (platform::system::ReplaceFileContent). Gives whether it did, reporting a failed file write
// (ReportFileProblem); a failed write to standard output is found when the program flushes it
// at the end.
bool WriteOutput(const std::string& path, std::span<const std::uint8_t> bytes);
bool WriteOutput(const std::string& path, std::string_view text);

// Whether the file read from otherPath has as many segments as the one read from path; if not,
// reports it against otherPath.
bool SameSegmentCount(const std::string& path, const DiagramFile& file, const std::string& otherPath,
                      const DiagramFile& other);

// Whether at most one of paths is standard input, which can be read once; if not, reports it as
// a usage problem of command (the caller exits with UsageErrorStatus).
bool StandardInputOnce(const std::string& command, const std::vector<std::string>& paths);

// A file a command has read, as OutputIsNoInput compares it with the output: its path, its
// identity (none for standard input) and what it is to the command, for the message ("input
// file", "reference file").
struct InputFile {
  std::string Path;
  std::optional<FileIdentity> Identity;
  std::string_view Role;
};

// Whether output names none of the files read, under any name: not the same path, nor the same
// file reached another way (a hard or symbolic link, "./" and the like), told by its device and
// inode where output exists. Standard output never names one. If output names one, reports it
// against output and gives false.
bool OutputIsNoInput(const std::string& output, const std::vector<InputFile>& read);

}  // namespace dgr
