#include "platform/start_memory.h"
#include "support/window_helpers.h"

#include <QByteArray>
#include <QList>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// The mapping of this process that holds address: its "VmFlags" line and its
// "AnonHugePages" size in KiB, from /proc/self/smaps.
struct Mapping {
    QByteArray flags;
    long hugeKiB = -1;
};

Mapping mappingOf(const void* address) {
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    Mapping m;
    bool inside = false;
    for (const QByteArray& line : wh::readFile(QStringLiteral("/proc/self/smaps")).split('\n')) {
        const int dash = line.indexOf('-');
        const int space = line.indexOf(' ');
        // A mapping's own line starts with its range in lower-case hex; its
        // fields start with a capital.
        const bool rangeLine = !line.isEmpty() && std::strchr("0123456789abcdef", line.at(0)) != nullptr;
        if (rangeLine && dash > 0 && space > dash) {
            bool ok1 = false, ok2 = false;
            const auto begin = line.left(dash).toULongLong(&ok1, 16);
            const auto end = line.mid(dash + 1, space - dash - 1).toULongLong(&ok2, 16);
            inside = ok1 && ok2 && begin <= at && at < end;
        } else if (inside && line.startsWith("AnonHugePages:")) {
            m.hugeKiB = line.mid(14).trimmed().split(' ').first().toLong();
        } else if (inside && line.startsWith("VmFlags:")) {
            m.flags = line.mid(8).trimmed();
        }
    }
    return m;
}

// How often the kernel had no large page free for a fault that asked for one.
long largePageFallbacks() {
    for (const QByteArray& line : wh::readFile(QStringLiteral("/proc/vmstat")).split('\n'))
        if (line.startsWith("thp_fault_fallback "))
            return line.mid(19).toLong();
    return 0;
}

QByteArray largePageMode() {
    return wh::readFile(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"));
}

// After the preparation, a block of the size of the main menu's picture comes
// from the heap, inside the stretch advised for a large page, and that page is
// large once written: the preparation wrote nothing into it beforehand.
TEST(StartMemory, TheMenuPictureLandsInALargePage) {
    const QByteArray mode = largePageMode();
    if (mode.isEmpty() || mode.contains("[never]"))
        GTEST_SKIP() << "this kernel hands out no large pages";
    const long fallbacksBefore = largePageFallbacks();
    platform::PrepareStartMemory();
    const std::size_t pictureBytes = 641 * 560 * 4;
    void* volatile picture = std::malloc(pictureBytes);
    ASSERT_NE(picture, nullptr);
    std::memset(picture, 0, pictureBytes);
    const Mapping m = mappingOf(picture);
    if (m.hugeKiB == 0 && largePageFallbacks() > fallbacksBefore)
        GTEST_SKIP() << "the kernel had no large page free just now";
    EXPECT_TRUE(m.flags.split(' ').contains("hg")) << "flags: " << m.flags.constData();
    EXPECT_EQ(m.hugeKiB, 2048);
    std::free(picture);
}

} // namespace
