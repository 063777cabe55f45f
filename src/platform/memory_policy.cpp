#include "platform/memory_policy.h"

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform {

void ReturnLargeBlocksWhenFreed() {
#ifdef __GLIBC__
  // Above a video's frame, which comes and goes many times a second.
  constexpr int kLargeBlock = 3 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_TRIM_THRESHOLD, 2 * kLargeBlock);
#endif
}

}  // namespace platform
