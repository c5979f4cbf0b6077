#pragma once

#include <cstdint>

namespace quendrix::app {

/// What the heap has taken from the system, in bytes, for telling the frames that grew it. Asking the allocator walks
/// every free block of every arena, which cost a measured match about a fortieth of the game's thread, in the time of
/// each frame after the one measured; so it is asked only once the process's writable private mappings have changed
/// in size, since the heap takes memory only by mapping it, by moving its break or by opening more of an arena's
/// reserve to writing. An arena other than the first may give memory back without unmapping it, and take it again in
/// the same way: that is seen as soon as any such mapping changes. Read on one thread at a time.
class HeapTaken {
public:
    int64_t Bytes();
    /// The times `Bytes` has asked the allocator.
    int64_t Asked() const { return _asked; }

private:
    int64_t _pages = -1;
    int64_t _bytes = 0;
    int64_t _asked = 0;
};

/// The pages of the process's writable private mappings, from the kernel's counters, or -1 if they cannot be read.
int64_t DataPages();

} // namespace quendrix::app
