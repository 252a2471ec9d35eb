#include "MemoryReuse.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace MemoryReuse {

void KeepFreedMemory()
{
#if defined(M_MMAP_THRESHOLD) && defined(M_TRIM_THRESHOLD)
    // Blocks up to the largest a load makes come from the reusable heap rather than from mappings
    // of their own, and the heap keeps up to this much free memory instead of trimming it.
    constexpr int LargestHeapBlock = 32 * 1024 * 1024;
    constexpr int KeptFreeMemory = 256 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, LargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, KeptFreeMemory);
#endif
}

}
