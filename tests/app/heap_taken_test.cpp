#include "app/heap_taken.h"

#include <cstring>
#include <memory>

#include <gtest/gtest.h>
#include <malloc.h>

namespace quendrix::app {
namespace {

// The sanitizer's allocator takes the place of the one that these figures read, and maps memory its own way.
#if __has_feature(address_sanitizer)
#define SKIP_WITHOUT_THE_ALLOCATOR() GTEST_SKIP() << "the sanitizer keeps the heap to itself"
#else
#define SKIP_WITHOUT_THE_ALLOCATOR() static_cast<void>(0)
#endif

int64_t Exact() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<int64_t>(info.arena + info.hblkhd);
}

TEST(HeapTaken, AsksTheAllocatorOnlyWhenTheHeapCanHaveChangedAndThenReadsWhatItSays) {
    SKIP_WITHOUT_THE_ALLOCATOR();
    // Whatever the first small block needs is taken before the counting starts.
    std::make_unique<char[]>(64)[0] = 1;
    HeapTaken heap;
    EXPECT_EQ(heap.Bytes(), Exact());
    const int64_t asked = heap.Asked();
    EXPECT_EQ(asked, 1);

    // Blocks taken and given back within what the heap holds change none of its mappings.
    for (int round = 0; round < 100; ++round) {
        const auto small = std::make_unique<char[]>(64);
        small[0] = static_cast<char>(round);
        EXPECT_EQ(heap.Bytes(), Exact());
    }
    EXPECT_EQ(heap.Asked(), asked);

    // A block larger than the allocator keeps in its arenas is mapped for itself, and unmapped once freed.
    constexpr size_t kLarge = size_t{64} << 20;
    const int64_t before = heap.Bytes();
    void* large = std::malloc(kLarge);
    ASSERT_NE(large, nullptr);
    std::memset(large, 1, 4096);
    EXPECT_EQ(heap.Bytes(), Exact());
    EXPECT_GE(heap.Bytes() - before, static_cast<int64_t>(kLarge));
    EXPECT_EQ(heap.Asked(), asked + 1);
    std::free(large);
    EXPECT_EQ(heap.Bytes(), Exact());
    EXPECT_EQ(heap.Bytes(), before);
    EXPECT_EQ(heap.Asked(), asked + 2);
}

TEST(HeapTaken, ReadsTheDataPagesOfTheProcess) {
    SKIP_WITHOUT_THE_ALLOCATOR();
    const int64_t before = DataPages();
    ASSERT_GT(before, 0);
    constexpr size_t kLarge = size_t{48} << 20;
    void* large = std::malloc(kLarge);
    ASSERT_NE(large, nullptr);
    EXPECT_GE(DataPages() - before, static_cast<int64_t>(kLarge / 4096));
    std::free(large);
    EXPECT_EQ(DataPages(), before);
}

} // namespace
} // namespace quendrix::app
