#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "diagram_file/DiagramFile.h"
#include "platform/system/FileStamp.h"

namespace dgr {

// Reads a dump file part by part, for what gathers many dumps and needs only some of each: the
// header at once, then on demand the sensor codes or the comment's first line, each read with
// one call where it lies; fields are read as DiagramFileReader reads them. The file is open from
// construction to destruction, without the lock DiagramFileReader takes: what gathers dumps only
// reads, and a dump that the viewer holds open is read as it stands (a save replaces a file
// whole, so a read sees the old file or the new one).
class DumpPartReader {
public:
  explicit DumpPartReader(const std::string& path);
  // Reads with the header, in the same call, as much of what follows it as the sensor codes may
  // take up (a third of the rest of the file, where the three arrays lie), at most lead.size()
  // bytes, into lead; ReadCodes and Codes take codes that lie there without reading again. For
  // what reads the codes of many dumps; lead is the caller's, reused from file to file, and must
  // outlive the reader.
  DumpPartReader(const std::string& path, std::vector<std::uint8_t>& lead);
  ~DumpPartReader();
  DumpPartReader(const DumpPartReader&) = delete;
  DumpPartReader& operator=(const DumpPartReader&) = delete;

  // Why the file is no dump: the system's reason it cannot be opened ("No such file or
  // directory"), "is a folder", "not a regular file", "segment count out of range", or a reason
  // of WhyNoDump. Nothing when it is one; the other calls need a dump.
  const std::optional<std::string>& Problem() const { return problem_; }
  // The header fields; the arrays and the comment are empty.
  const DiagramFile& Header() const { return header_; }
  // Which file it is and its size, as the system told them when it was opened (no time).
  const platform::system::FileStamp& Stamp() const { return stamp_; }

  // Reads the sensor codes into codes, Header().SegmentCount of them, reusing its storage; bytes
  // the file no longer holds read as 0.
  void ReadCodes(std::vector<std::uint8_t>& codes) const;
  // The sensor codes as ReadCodes gives them, seen where they were read with the header, or else
  // read into storage.
  std::span<const std::uint8_t> Codes(std::vector<std::uint8_t>& storage) const;
  // The bytes of the comment area up to and including its first line feed or zero byte (all of
  // it when it holds neither, at most MaxCommentBytes): the first line, read as far as needed
  // however long the comment.
  std::vector<std::uint8_t> ReadCommentFirstLine() const;

private:
  void Open(const std::string& path, std::span<std::uint8_t> lead);
  // Copies the codes that lie in the lead to codes, Header().SegmentCount of them, and reads the
  // rest from the file.
  void CodesInto(std::span<std::uint8_t> codes) const;

  int handle_ = -1;
  std::span<const std::uint8_t> lead_;  // the file's first bytes as read with the header
  std::optional<std::string> problem_;
  DiagramFile header_;
  platform::system::FileStamp stamp_;
};

}  // namespace dgr
