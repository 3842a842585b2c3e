/*
 * Opens a dump for shared reading and records its identity and size. It then decodes the header,
 * either alone or together with a lead of the following bytes, and checks it. Any failure is kept
 * in problem_ and the other calls are not to be used. The codes come from the lead when they lie
 * wholly in it, otherwise from the file at their offset. The comment's first line is read in
 * pieces until a terminator. The handle stays open until destruction, when it is closed if valid.
 */
#include "history/DumpPartReader.h"

#include <unistd.h>

#include <algorithm>

#include "diagram_file/DumpCheck.h"
#include "diagram_file/FileLayout.h"
#include "platform/system/FileReadAt.h"
#include "platform/system/SharedFileOpen.h"
#include "platform/system/SystemError.h"

namespace dgr {

namespace {

// Reads size bytes at offset into out, as many as the file holds; the rest is left as it is.
// Gives how many were read.
std::size_t ReadAt(int handle, std::int64_t offset, std::uint8_t* out, std::size_t size) {
  // A failed read, which returns a negative count, is counted as 0 bytes, so callers only ever see
  // how many bytes arrived.
  return static_cast<std::size_t>(std::max<std::int64_t>(platform::system::ReadFileAt(handle, offset, out, size), 0));
}

}  // namespace

DumpPartReader::DumpPartReader(const std::string& path) { Open(path, {}); }

DumpPartReader::DumpPartReader(const std::string& path, std::vector<std::uint8_t>& lead) {
  // The lead is grown so the whole header always fits in it. It is never shrunk, so a larger
  // buffer the caller reuses keeps its size.
  if (lead.size() < HeaderImageSize) lead.resize(HeaderImageSize);
  Open(path, lead);
}

void DumpPartReader::Open(const std::string& path, std::span<std::uint8_t> lead) {
  const platform::system::SharedFileOpen opened = platform::system::OpenForSharedReading(path);
  handle_ = opened.Descriptor;
  if (handle_ < 0) {
    problem_ = opened.Problem;
    return;
  }
  const std::optional<platform::system::FileStamp> stamp = platform::system::StampOfHandle(handle_);
  if (!stamp) {
    problem_ = platform::system::SystemErrorText(platform::system::LastSystemError());
    return;
  }
  stamp_ = {stamp->Device, stamp->Inode, stamp->Size, 0};
  HeaderImage image{};
  if (lead.empty()) {
    ReadAt(handle_, 0, image.data(), image.size());
  } else {
    // A header of HeaderImageSize bytes or fewer is followed by three arrays of SegmentCount
    // bytes, so the codes end within a third of the rest; the file's end is not read past.
    const std::int64_t rest = std::max<std::int64_t>(stamp_.Size - std::int64_t(HeaderImageSize), 0);
    // For example, a file of HeaderImageSize + 3000 bytes asks for HeaderImageSize + 1000 bytes,
    // no more than the lead holds. A file shorter than its header asks only for the header's size.
    const std::size_t wanted = std::size_t(std::min<std::int64_t>(std::int64_t(HeaderImageSize) + rest / 3, std::int64_t(lead.size())));
    const std::size_t got = ReadAt(handle_, 0, lead.data(), wanted);
    // image starts zeroed, so a file shorter than the header leaves the missing header bytes as 0.
    std::copy_n(lead.data(), std::min(got, image.size()), image.data());
    // lead_ views only the bytes this file gave, so bytes left in the reused buffer by an earlier
    // file are never taken as codes.
    lead_ = lead.first(got);
  }
  DecodeHeader(image, header_);
  // The count is checked before anything resizes by it, so ReadCodes never receives a negative or
  // oversized count.
  if (header_.SegmentCount < 0 || header_.SegmentCount > MaxSegments) {
    problem_ = ReadStatusText(ReadStatus::SegmentCountOutOfRange);
    return;
  }
  problem_ = WhyNoDump(header_, stamp_.Size);
}

DumpPartReader::~DumpPartReader() {
  // handle_ stays -1 when opening failed, so only a real descriptor is closed.
  if (handle_ >= 0) ::close(handle_);
}

void DumpPartReader::ReadCodes(std::vector<std::uint8_t>& codes) const {
  codes.resize(static_cast<std::size_t>(header_.SegmentCount));
  CodesInto(codes);
}

std::span<const std::uint8_t> DumpPartReader::Codes(std::vector<std::uint8_t>& storage) const {
  const std::size_t start = header_.HeaderLength;
  const auto count = static_cast<std::size_t>(header_.SegmentCount);
  // The two comparisons cannot overflow the way start + count could. When the codes lie wholly in
  // the lead, the span points into the caller's lead and holds only until that buffer is reused.
  if (start <= lead_.size() && count <= lead_.size() - start) return lead_.subspan(start, count);
  ReadCodes(storage);
  return storage;
}

void DumpPartReader::CodesInto(std::span<std::uint8_t> codes) const {
  const std::size_t start = header_.HeaderLength;
  std::size_t got = 0;
  if (start < lead_.size()) {
    got = std::min(codes.size(), lead_.size() - start);
    std::copy_n(lead_.data() + start, got, codes.data());
  }
  // Whatever the lead lacked is read from the file just after the bytes already copied. Bytes the
  // file no longer holds are then zeroed.
  if (got < codes.size()) got += ReadAt(handle_, std::int64_t(start + got), codes.data() + got, codes.size() - got);
  std::fill(codes.begin() + static_cast<std::ptrdiff_t>(got), codes.end(), std::uint8_t{0});
}

std::vector<std::uint8_t> DumpPartReader::ReadCommentFirstLine() const {
  // Most first lines fit the first piece; a longer one is read on piece by piece.
  constexpr std::size_t Piece = 4096;
  std::vector<std::uint8_t> line;
  std::int64_t offset = CommentStart(header_.HeaderLength, header_.SegmentCount);
  // The read stops at the file's end or after MaxCommentBytes, whichever comes first.
  const std::int64_t end = std::min(stamp_.Size, offset + MaxCommentBytes);
  while (offset < end) {
    const std::size_t held = line.size();
    line.resize(held + static_cast<std::size_t>(std::min<std::int64_t>(end - offset, Piece)));
    const std::size_t got = ReadAt(handle_, offset, line.data() + held, line.size() - held);
    line.resize(held + got);
    // Only the newly read bytes are searched, since earlier pieces held no terminator.
    const auto stop = std::find_if(line.begin() + static_cast<std::ptrdiff_t>(held), line.end(),
                                   [](std::uint8_t byte) { return byte == '\n' || byte == 0; });
    if (stop != line.end()) {
      // The terminator is kept, and anything after it in the piece is dropped.
      line.erase(stop + 1, line.end());
      break;
    }
    // 0 bytes means the file ended early or the read failed, so the loop stops rather than
    // spinning.
    if (got == 0) break;
    offset += std::int64_t(got);
  }
  return line;
}

}  // namespace dgr
