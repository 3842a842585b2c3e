/*
 * Reads with pread in a loop, since one call may give fewer bytes than asked.
 */
#include "platform/system/FileReadAt.h"

#include <unistd.h>

#include <cerrno>

namespace platform::system {

std::int64_t ReadFileAt(int descriptor, std::int64_t offset, void* buffer, std::size_t count) {
  auto* bytes = static_cast<std::uint8_t*>(buffer);
  std::size_t done = 0;
  while (done < count) {
    const ssize_t got = ::pread(descriptor, bytes + done, count - done, static_cast<off_t>(offset + std::int64_t(done)));
    if (got < 0 && errno == EINTR) continue;
    // An error after some bytes still reports them; -1 only when none were read.
    if (got < 0) return done > 0 ? std::int64_t(done) : -1;
    if (got == 0) break;
    done += std::size_t(got);
  }
  return std::int64_t(done);
}

}  // namespace platform::system
