#pragma once

namespace platform {

/// Has the allocator keep one heap, and hand every window-sized block back to the system when it is
/// freed. Left to itself it hoards them: a few trips between map and match add half to the memory.
void KeepMemoryTight();

/// Hands back the free pages in the middle of the heap too. It takes a few milliseconds.
void ReturnFreeMemory();

}  // namespace platform
