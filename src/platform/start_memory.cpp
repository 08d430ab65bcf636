#include "platform/start_memory.h"

#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr std::uintptr_t kLargePage = std::uintptr_t(2) << 20;
// The allocator's own bookkeeping in front of every block.
constexpr std::size_t kHeader = 2 * sizeof(std::size_t);
// The stretch of the heap advised for large pages. Its first large page, the
// room, holds most of what the start allocates, the main menu's picture
// included. The start's last few blocks spill over into the next one, which
// is left in small pages: a large page there would make 2 MB resident for
// them. After it come what windows allocate later, their pictures above all
// (a window's size in pixels, four bytes each: 3.9 MB for the largest on a
// laptop screen), a fault or two each instead of a thousand. Only what is
// written into the stretch becomes memory.
constexpr std::size_t kStretch = std::size_t(48) << 20;
// Blocks up to this size come from the heap, so from the stretch; a larger
// one (a picture of a window drawn on a very large screen) is mapped on its
// own and given back whole when freed.
constexpr std::size_t kLargestFromHeap = std::size_t(16) << 20;
// The heap's free top is given back only beyond this size: never the
// stretch, whose advice would not carry over to the heap grown again.
constexpr std::size_t kKeptFreeTop = std::size_t(64) << 20;

std::uintptr_t address(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

// The stretch from the heap's free top to the next large page boundary, held
// for the life of the program so that the start's allocations begin on that
// boundary. Never touched: it costs address space, no memory.
void* held = nullptr;

} // namespace

void PrepareStartMemory() {
    // The stretch comes from the heap; the free top is given back only
    // beyond kKeptFreeTop.
    mallopt(M_MMAP_THRESHOLD, int(kStretch + kLargePage));
    mallopt(M_TRIM_THRESHOLD, int(kKeptFreeTop));

    // Where the next block from the heap's free top would begin. Nothing may
    // be written into the stretch before the advice below, or its large pages
    // would stay small: the stretch's own header goes just below the
    // boundary. A free block of the held size elsewhere on the heap would
    // serve the request instead of the free top: such a block is kept too (it
    // is small), and the top is measured again.
    for (int attempt = 0; !held && attempt < 8; ++attempt) {
        const std::uintptr_t at = address(sbrk(0)) - mallinfo2().keepcost + kHeader;
        const std::uintptr_t boundary = (at + kLargePage - 1) & ~(kLargePage - 1);
        if (boundary - at <= kHeader)
            break;
        void* block = std::malloc(boundary - at - kHeader);
        if (!block || address(block) == at)
            held = block;
    }

    // The stretch: taken and given back at once, the heap reaches past it and
    // keeps it. The allocator writes only at the block's two ends: just below
    // its first large page and just past its end, in a page left out of the
    // advice.
    void* stretch = std::malloc(kStretch);
    mallopt(M_MMAP_THRESHOLD, int(kLargestFromHeap));
    if (!stretch)
        return;
    const std::uintptr_t begin = (address(stretch) + kLargePage - 1) & ~(kLargePage - 1);
    const std::uintptr_t end = (address(stretch) + kStretch) & ~(kLargePage - 1);
    std::free(stretch);
    if (end <= begin + 2 * kLargePage)
        return;
    madvise(reinterpret_cast<void*>(begin), kLargePage, MADV_HUGEPAGE);
    madvise(reinterpret_cast<void*>(begin + 2 * kLargePage), end - begin - 2 * kLargePage, MADV_HUGEPAGE);
}

} // namespace platform
