#pragma once

namespace platform {

/// Has the allocator hand every window-sized block back to the system when it is freed. Left to
/// itself it learns to keep them, and a few trips between map and match add a third to the memory.
void ReturnLargeBlocksWhenFreed();

}  // namespace platform
