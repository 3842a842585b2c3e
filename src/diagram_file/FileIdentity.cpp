#include "diagram_file/FileIdentity.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <unistd.h>

#include "diagram_file/DiagramFile.h"

namespace dgr {

std::optional<FileIdentity> IdentifyOpenFile(int handle) {
  const std::optional<platform::system::FileStamp> stamp = platform::system::StampOfHandle(handle);
  if (!stamp) return std::nullopt;
  std::array<std::uint8_t, 1 << 16> piece{};
  const ssize_t headerBytes = ::pread(handle, piece.data(), 8, 0);
  if (headerBytes < 0) return std::nullopt;
  std::int64_t headerLength = 0;
  std::int64_t segmentCount = 0;
  for (int i = 3; i >= 0; --i) {
    headerLength = (headerLength << 8) | piece[static_cast<std::size_t>(i)];
    segmentCount = (segmentCount << 8) | piece[static_cast<std::size_t>(4 + i)];
  }
  segmentCount = static_cast<std::int32_t>(segmentCount);
  FileIdentity identity;
  identity.Stamp = *stamp;
  identity.PrefixLength = std::clamp<std::int64_t>(headerLength + 3 * segmentCount, 0, stamp->Size);
  // FNV-1a over 8-byte words in four lanes, so that the multiplications overlap, folded at the
  // end. Each step is a bijection of a lane for the same input, so a change of one word always
  // changes the hash, and of several or of the length, but for chance.
  constexpr std::uint64_t Prime = 1099511628211ull;
  std::array<std::uint64_t, 4> lanes = {14695981039346656037ull, 1, 2, 3};
  std::size_t lane = 0;
  for (std::int64_t offset = 0; offset < identity.PrefixLength;) {
    // Whole pieces but the last, so that the words fall the same however the reads split.
    const auto want = static_cast<std::size_t>(std::min<std::int64_t>(identity.PrefixLength - offset, piece.size()));
    std::size_t got = 0;
    while (got < want) {
      const ssize_t read = ::pread(handle, piece.data() + got, want - got, offset + std::int64_t(got));
      if (read <= 0) return std::nullopt;
      got += std::size_t(read);
    }
    std::size_t i = 0;
    for (; i + 32 <= got; i += 32) {
      for (std::size_t k = 0; k < 4; ++k) {
        std::uint64_t word = 0;
        std::memcpy(&word, piece.data() + i + 8 * k, 8);
        lanes[k] = (lanes[k] ^ word) * Prime;
      }
    }
    for (; i < got; ++i, lane = (lane + 1) % 4) lanes[lane] = (lanes[lane] ^ piece[i]) * Prime;
    offset += std::int64_t(got);
  }
  std::uint64_t hash = std::uint64_t(identity.PrefixLength);
  for (const std::uint64_t value : lanes) hash = (hash ^ value) * Prime;
  identity.PrefixHash = hash;
  return identity;
}

}  // namespace dgr
