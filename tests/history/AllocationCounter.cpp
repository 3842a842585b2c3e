/*
 * Replaces the global operator new and delete with malloc-backed versions that write each block's
 * requested size in front of it, so a release can subtract exactly what was added to the shared
 * live count. Each allocation also raises the peak whenever live passes it. ResetPeakAllocation
 * lowers the peak to the current live count, so a later PeakAllocation measures only the stretch
 * since then.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Each block carries its size in front, at an alignment that keeps the rest aligned for new.
constexpr std::size_t Prefix = alignof(std::max_align_t);

// Counted from every thread: what is scanned reads on more than one.
std::atomic<std::size_t> live = 0;
std::atomic<std::size_t> peak = 0;

void* Allocate(std::size_t size) {
  auto* block = static_cast<unsigned char*>(std::malloc(size + Prefix));
  if (!block) throw std::bad_alloc();
  *reinterpret_cast<std::size_t*>(block) = size;
  const std::size_t now = live += size;
  std::size_t seen = peak;
  // On failure compare_exchange_weak reloads seen; the loop ends once any thread has stored a peak
  // of at least now.
  while (seen < now && !peak.compare_exchange_weak(seen, now)) {
  }
  return block + Prefix;
}

void Release(void* pointer) noexcept {
  if (!pointer) return;
  // The caller got block + Prefix, so stepping back finds the stored size.
  unsigned char* block = static_cast<unsigned char*>(pointer) - Prefix;
  live -= *reinterpret_cast<std::size_t*>(block);
  std::free(block);
}

}  // namespace

std::size_t LiveAllocation() { return live; }
std::size_t PeakAllocation() { return peak; }
void ResetPeakAllocation() { peak = live.load(); }

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* pointer) noexcept { Release(pointer); }
void operator delete[](void* pointer) noexcept { Release(pointer); }
// The passed size is ignored; the stored prefix is what gets subtracted.
void operator delete(void* pointer, std::size_t) noexcept { Release(pointer); }
void operator delete[](void* pointer, std::size_t) noexcept { Release(pointer); }
void operator delete(void* pointer, const std::nothrow_t&) noexcept { Release(pointer); }
void operator delete[](void* pointer, const std::nothrow_t&) noexcept { Release(pointer); }
