#pragma once

#include <cstddef>
#include <cstdint>

namespace platform::system {

// Reads up to count bytes of the open file descriptor from offset, without moving its position;
// fewer only at the end of the file. Gives the count read, or -1 when nothing could be read.
std::int64_t ReadFileAt(int descriptor, std::int64_t offset, void* buffer, std::size_t count);

}  // namespace platform::system
