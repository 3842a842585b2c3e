#include "diagram_file/FileIdentity.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "diagram_file/FileLayout.h"
#include "platform/system/FileReadAt.h"

namespace dgr {

namespace {

// How many bytes before its comment area the open file holds, by its own header; nullopt when
// the header cannot be read. A count out of range places the area all the same.
std::optional<std::int64_t> PrefixLengthOf(int handle, std::int64_t fileSize) {
  HeaderImage header{};
  if (platform::system::ReadFileAt(handle, 0, header.data(), header.size()) < 0) return std::nullopt;
  DiagramFile file;
  DecodeHeader(header, file);
  return std::clamp<std::int64_t>(CommentStart(file.HeaderLength, file.SegmentCount), 0, fileSize);
}

// FNV-1a over 8-byte words in four lanes, so that the multiplications overlap, folded at the end.
// Each step is a bijection of a lane for the same input, so a change of one word always changes
// the hash, and of several or of the length, but for chance.
class PrefixHash {
public:
  // Takes the next bytes; every piece but the last must be a whole number of 32-byte blocks, so
  // that the words fall the same however the reads split.
  void Add(const std::uint8_t* bytes, std::size_t size) {
    std::size_t i = 0;
    for (; i + 32 <= size; i += 32) {
      for (std::size_t k = 0; k < 4; ++k) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + i + 8 * k, 8);
        lanes_[k] = (lanes_[k] ^ word) * Prime;
      }
    }
    for (; i < size; ++i, lane_ = (lane_ + 1) % 4) lanes_[lane_] = (lanes_[lane_] ^ bytes[i]) * Prime;
  }

  std::uint64_t Finish(std::int64_t length) const {
    std::uint64_t hash = std::uint64_t(length);
    for (const std::uint64_t value : lanes_) hash = (hash ^ value) * Prime;
    return hash;
  }

private:
  static constexpr std::uint64_t Prime = 1099511628211ull;
  std::array<std::uint64_t, 4> lanes_ = {14695981039346656037ull, 1, 2, 3};
  std::size_t lane_ = 0;
};

// The hash of the first length bytes of the open file, read in pieces of bounded size; nullopt
// when they cannot all be read.
std::optional<std::uint64_t> HashOfPrefix(int handle, std::int64_t length) {
  std::array<std::uint8_t, 1 << 16> piece{};
  PrefixHash hash;
  for (std::int64_t offset = 0; offset < length;) {
    const auto want = static_cast<std::size_t>(std::min<std::int64_t>(length - offset, piece.size()));
    std::size_t got = 0;
    while (got < want) {
      const std::int64_t read = platform::system::ReadFileAt(handle, offset + std::int64_t(got), piece.data() + got, want - got);
      if (read <= 0) return std::nullopt;
      got += std::size_t(read);
    }
    hash.Add(piece.data(), got);
    offset += std::int64_t(got);
  }
  return hash.Finish(length);
}

}  // namespace

std::optional<FileIdentity> IdentifyOpenFile(int handle) {
  const std::optional<platform::system::FileStamp> stamp = platform::system::StampOfHandle(handle);
  if (!stamp) return std::nullopt;
  const std::optional<std::int64_t> prefixLength = PrefixLengthOf(handle, stamp->Size);
  if (!prefixLength) return std::nullopt;
  const std::optional<std::uint64_t> prefixHash = HashOfPrefix(handle, *prefixLength);
  if (!prefixHash) return std::nullopt;
  return FileIdentity{*stamp, *prefixLength, *prefixHash};
}

}  // namespace dgr
