#include "platform/start_memory.h"
#include "support/child_process.h"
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
// large once written: the preparation wrote nothing into it beforehand. As
// in the program, the preparation comes first in a process of its own: what
// earlier tests left on the heap would decide where the block lands.
const testing_support::EarlyChildStep pictureStep("menu picture after the preparation", [] {
    const long fallbacksBefore = largePageFallbacks();
    platform::PrepareStartMemory();
    const std::size_t pictureBytes = 641 * 560 * 4;
    void* volatile picture = std::malloc(pictureBytes);
    if (!picture)
        return 3;
    std::memset(picture, 0, pictureBytes);
    const Mapping m = mappingOf(picture);
    const bool noPageFree = m.hugeKiB == 0 && largePageFallbacks() > fallbacksBefore;
    std::printf("%s\n%ld\n%s\n", noPageFree ? "none free" : "placed", m.hugeKiB, m.flags.constData());
    std::free(picture);
    return 0;
});

TEST(StartMemory, TheMenuPictureLandsInALargePage) {
    const QByteArray mode = largePageMode();
    if (mode.isEmpty() || mode.contains("[never]"))
        GTEST_SKIP() << "this kernel hands out no large pages";
    // A busy machine may have no large page at hand at the moment of the
    // fault without counting it as such: the start is tried up to three
    // times, and one large page is what the preparation must make possible.
    QStringList lines;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const testing_support::ChildRun run = testing_support::runChild("menu picture after the preparation");
        ASSERT_TRUE(run.finished);
        ASSERT_EQ(run.exitCode, 0);
        lines = run.output.split(QLatin1Char('\n'));
        ASSERT_GE(lines.size(), 3) << run.output.toStdString();
        if (lines[0] == QLatin1String("placed") && lines[1].toLong() == 2048)
            break;
    }
    if (lines[0] == QLatin1String("none free"))
        GTEST_SKIP() << "the kernel had no large page free just now";
    EXPECT_TRUE(lines[2].split(QLatin1Char(' ')).contains(QStringLiteral("hg"))) << "flags: " << lines[2].toStdString();
    EXPECT_EQ(lines[1].toLong(), 2048);
}

} // namespace
