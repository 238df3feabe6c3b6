#include "engine/platform/FreeMemory.h"

#include <cstddef>  // defines __GLIBC__ where it is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void return_free_memory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void keep_large_blocks_apart() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

}  // namespace engine
