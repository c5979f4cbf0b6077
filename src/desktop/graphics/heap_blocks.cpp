/*
 * Sets malloc's process-wide mmap threshold to 1 MiB when an object is made, 32 MiB when it goes.
 */
#include "desktop/graphics/heap_blocks.h"

#include <malloc.h>

namespace quendrix::desktop {

OneOffBlocksMapped::OneOffBlocksMapped() {
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kOneOffBlocks));
}

OneOffBlocksMapped::~OneOffBlocksMapped() {
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kBlocksKeptInTheHeap));
}

} // namespace quendrix::desktop
