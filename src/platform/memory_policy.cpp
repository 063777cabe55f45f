#include "platform/memory_policy.h"

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform {

void KeepMemoryTight() {
#ifdef __GLIBC__
  // Above a video's frame, which comes and goes many times a second.
  constexpr int kLargeBlock = 3 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_TRIM_THRESHOLD, 2 * kLargeBlock);
  // Or each thread that paints a sprite would leave a heap of its own behind.
  mallopt(M_ARENA_MAX, 1);
#endif
}

void ReturnFreeMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace platform
