/*
 * Reads through the Windows handle behind the C runtime descriptor, each ReadFile call given its
 * offset in an OVERLAPPED.
 */
#include "platform/system/FileReadAt.h"

#include <io.h>
#include <windows.h>

#include <algorithm>

namespace platform::system {

std::int64_t ReadFileAt(int descriptor, std::int64_t offset, void* buffer, std::size_t count) {
  const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(descriptor));
  auto* bytes = static_cast<std::uint8_t*>(buffer);
  std::size_t done = 0;
  while (done < count) {
    const std::int64_t at = offset + std::int64_t(done);
    OVERLAPPED position{};
    position.Offset = static_cast<DWORD>(at);
    position.OffsetHigh = static_cast<DWORD>(at >> 32);
    DWORD got = 0;
    // Pieces of at most 2^30 bytes fit the DWORD count ReadFile takes.
    const auto piece = static_cast<DWORD>(std::min<std::size_t>(count - done, 1u << 30));
    if (!::ReadFile(handle, bytes + done, piece, &got, &position)) {
      // ERROR_HANDLE_EOF at the end stops the read like a zero count.
      if (::GetLastError() == ERROR_HANDLE_EOF) break;
      return done > 0 ? std::int64_t(done) : -1;
    }
    if (got == 0) break;
    done += got;
  }
  return std::int64_t(done);
}

}  // namespace platform::system
