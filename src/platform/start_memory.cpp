#include "platform/start_memory.h"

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

std::uintptr_t address(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

// The stretch from the heap's free top to the next large page boundary, held
// for the life of the program so that the start's allocations begin on that
// boundary. Never touched: it costs address space, no memory.
void* held = nullptr;

} // namespace

void PrepareStartMemory() {
    // Freeing a block a little larger than the room tells the allocator to
    // serve blocks up to its size from the heap, and to give back only what
    // lies free at the heap's top beyond twice that size. It does so anyway
    // once the first window picture is freed; this makes it so from the start.
    // `volatile`: the compiler drops a block that is freed unused.
    void* volatile probe = std::malloc(kRoom + 2 * kSlack);
    std::free(probe);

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
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
    // Back to the top of the heap, which keeps it.
    std::free(room);
}

} // namespace platform
