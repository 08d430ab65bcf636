#include "platform/start_memory.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr std::uintptr_t kLargePage = std::uintptr_t(2) << 20;
// What the start allocates, the main menu's picture included, fits in one
// large page.
constexpr std::size_t kRoom = kLargePage;
// The allocator's own bookkeeping in front of every block.
constexpr std::size_t kHeader = 2 * sizeof(std::size_t);
constexpr std::size_t kSlack = std::size_t(64) << 10;
// Beyond the room, a stretch of address space for what windows allocate
// later, their pictures above all (a window's size in pixels, four bytes
// each: 3.9 MB for the largest on a laptop screen). Advised for large pages
// as the room is, a picture costs a fault or two instead of a thousand.
// Only what is written into it becomes memory.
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
    // Blocks of the stretch's size come from the heap for now; the free top
    // is given back only beyond kKeptFreeTop.
    mallopt(M_MMAP_THRESHOLD, int(kStretch + kRoom));
    mallopt(M_TRIM_THRESHOLD, int(kKeptFreeTop));

    // Where the next block from the heap's free top would begin. Nothing may
    // be written into the room before the advice below, or its large page
    // would stay small: the room's own header goes just below the boundary.
    // A free block of the held size elsewhere on the heap would serve the
    // request instead of the free top: such a block is kept too (it is
    // small), and the top is measured again.
    for (int attempt = 0; !held && attempt < 8; ++attempt) {
        const std::uintptr_t at = address(sbrk(0)) - mallinfo2().keepcost + kHeader;
        const std::uintptr_t boundary = (at + kLargePage - 1) & ~(kLargePage - 1);
        if (boundary - at <= kHeader)
            break;
        void* block = std::malloc(boundary - at - kHeader);
        if (!block || address(block) == at)
            held = block;
    }

    // The room itself: the allocator writes at both ends of a block, so the
    // block reaches a little past the room.
    void* room = std::malloc(kRoom + kSlack);
    if (!room)
        return;
    const std::uintptr_t begin = (address(room) + kLargePage - 1) & ~(kLargePage - 1);
    const std::uintptr_t end = (address(room) + kRoom + kSlack) & ~(kLargePage - 1);
    // Back to the top of the heap, which keeps it.
    std::free(room);

    // The stretch: taken and given back at once, the heap reaches past it.
    // The allocator writes only the block's two ends, in the room and just
    // past the stretch. `volatile`: the compiler drops a block freed unused.
    void* volatile stretch = std::malloc(kStretch);
    std::free(stretch);
    mallopt(M_MMAP_THRESHOLD, int(kLargestFromHeap));
    // The room and the stretch, as far as whole large pages go.
    const std::uintptr_t heapEnd = address(sbrk(0)) & ~(kLargePage - 1);
    const std::uintptr_t advisedEnd = std::max(end, heapEnd);
    if (advisedEnd > begin)
        madvise(reinterpret_cast<void*>(begin), advisedEnd - begin, MADV_HUGEPAGE);
}

} // namespace platform
