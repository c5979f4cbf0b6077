#pragma once

#include <cstddef>

namespace quendrix::desktop {

/// A software renderer takes and frees megabytes in every frame, so a freed block under this size stays in the heap
/// for the next frame rather than going back to the system and faulting in again.
inline constexpr size_t kBlocksKeptInTheHeap = size_t{32} << 20;

/// For as long as one lives, on any thread, a block of `kOneOffBlocks` or more is mapped for itself and unmapped once
/// freed. A picture read from a file and sent to the device is read once, not each frame: in the heap, its pixels and
/// the device's copy of them would be laid at the top, past holes too small for them that the frames leave, and grow
/// the heap for good; the copy, let go once long undrawn, would leave a hole of its own.
class OneOffBlocksMapped {
public:
    static constexpr size_t kOneOffBlocks = size_t{1} << 20;
    OneOffBlocksMapped();
    ~OneOffBlocksMapped();
    OneOffBlocksMapped(const OneOffBlocksMapped&) = delete;
    OneOffBlocksMapped& operator=(const OneOffBlocksMapped&) = delete;
};

} // namespace quendrix::desktop
