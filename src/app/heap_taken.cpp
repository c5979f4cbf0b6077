#include "app/heap_taken.h"

#include <array>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

namespace quendrix::app {

int64_t DataPages() {
    // Kept open for the process's life, and read from its start each time, so that a reading is one call.
    static const int statm = open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    std::array<char, 160> text{};
    if (statm < 0 || pread(statm, text.data(), text.size() - 1, 0) <= 0) {
        return -1;
    }
    // Its fields: size, resident, shared, text, libraries, data.
    const char* field = text.data();
    for (int skipped = 0; skipped < 5 && field != nullptr; ++skipped) {
        field = std::strchr(field, ' ');
        field = field != nullptr ? field + 1 : nullptr;
    }
    return field != nullptr ? std::strtoll(field, nullptr, 10) : -1;
}

int64_t HeapTaken::Bytes() {
    const int64_t pages = DataPages();
    if (pages < 0 || pages != _pages || _asked == 0) {
        const struct mallinfo2 info = mallinfo2();
        _bytes = static_cast<int64_t>(info.arena + info.hblkhd);
        _pages = pages;
        ++_asked;
    }
    return _bytes;
}

} // namespace quendrix::app
