#include "platform/start_memory.h"
#include "support/child_process.h"
#include "support/window_helpers.h"

#include <QByteArray>
#include <QList>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <malloc.h>
#include <vector>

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

bool kernelHandsOutLargePages() {
    const QByteArray mode = wh::readFile(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"));
    return !mode.isEmpty() && !mode.contains("[never]");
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
    if (!kernelHandsOutLargePages())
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

// A window picture after the windows' own allocations: the largest window on
// a laptop screen (1261 x 764), shown after some megabytes of small blocks.
// It comes from the heap in large pages, and so does the next one after it is
// freed: the free top is kept, with its advice. A picture too large for the
// heap is mapped on its own, given back whole once freed. The small blocks
// fill the start's large page, then one large page stays small, where the
// start's last blocks go without making 2 MB resident, then large pages again.
const testing_support::EarlyChildStep windowPictureStep("window pictures after the preparation", [] {
    const long fallbacksBefore = largePageFallbacks();
    platform::PrepareStartMemory();
    std::vector<void*> windows;
    for (int i = 0; i < 40000; ++i) {
        windows.push_back(std::malloc(64 + (i % 7) * 24));
        std::memset(windows.back(), 1, 64);
    }
    // Some come from free blocks below the start's large page: in the order
    // of their addresses.
    std::vector<void*> sample;
    for (std::size_t i = 0; i < windows.size(); i += 250)
        sample.push_back(windows[i]);
    std::sort(sample.begin(), sample.end());
    QByteArray pages;
    for (void* block : sample) {
        const char page = mappingOf(block).flags.split(' ').contains("hg") ? 'L' : 's';
        if (!pages.endsWith(page))
            pages += page;
    }
    std::printf("%s\n", pages.constData());
    const std::size_t pictureBytes = std::size_t(1261) * 764 * 4;
    for (int show = 0; show < 2; ++show) {
        auto* picture = static_cast<unsigned char*>(std::malloc(pictureBytes));
        if (!picture)
            return 3;
        std::memset(picture, 0, pictureBytes);
        const Mapping m = mappingOf(picture + pictureBytes / 2);
        const bool noPageFree = m.hugeKiB == 0 && largePageFallbacks() > fallbacksBefore;
        std::printf("%s %ld %s\n", noPageFree ? "none-free" : "placed", m.hugeKiB,
                    m.flags.split(' ').contains("hg") ? "advised" : "plain");
        std::free(picture);
    }
    const std::size_t hugePicture = std::size_t(3840) * 2160 * 4 * 2;
    void* volatile large = std::malloc(hugePicture);
    const bool mappedAlone = mallinfo2().hblkhd >= hugePicture;
    std::free(large);
    std::printf("%s %s\n", mappedAlone ? "mapped-alone" : "from-heap",
                mallinfo2().hblkhd == 0 ? "given-back" : "kept");
    for (void* w : windows)
        std::free(w);
    return 0;
});

TEST(StartMemory, WindowPicturesComeFromLargePagesTheStartsSpillFromSmallOnes) {
    if (!kernelHandsOutLargePages())
        GTEST_SKIP() << "this kernel hands out no large pages";
    QStringList lines;
    QString pagesRun;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const testing_support::ChildRun run = testing_support::runChild("window pictures after the preparation");
        ASSERT_TRUE(run.finished);
        ASSERT_EQ(run.exitCode, 0);
        lines = run.output.trimmed().split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 4) << run.output.toStdString();
        pagesRun = lines.takeFirst();
        if (!lines[0].startsWith(QLatin1String("none-free")) && !lines[1].startsWith(QLatin1String("none-free")))
            break;
    }
    // Advised large, small, large, after what lies below the start.
    EXPECT_TRUE(pagesRun == QLatin1String("LsL") || pagesRun == QLatin1String("sLsL")) << pagesRun.toStdString();
    EXPECT_EQ(lines[2].toStdString(), "mapped-alone given-back");
    for (int show = 0; show < 2; ++show) {
        if (lines[show].startsWith(QLatin1String("none-free")))
            GTEST_SKIP() << "the kernel had no large page free just now";
        // The picture spans 3.9 MB: at least one whole large page of it.
        const QStringList f = lines[show].split(QLatin1Char(' '));
        EXPECT_EQ(f.value(2).toStdString(), "advised") << "show " << show;
        EXPECT_GE(f.value(1).toLong(), 2048) << "show " << show;
    }
}

} // namespace
