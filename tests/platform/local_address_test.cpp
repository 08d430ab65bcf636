#include "support/fake_sockets.h"
#include "support/fake_dialogs.h"

#include <gtest/gtest.h>

namespace {

struct LookupCase {
    const char* name;
    std::function<void(FakeSockets&)> arrange;
    const char* address;
    std::vector<QString> boxes;
};

void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }

class LocalAddressLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(LocalAddressLookup, GivesTheAddressOrOneBoxAndEmptyText) {
    FakeSockets sockets;
    GetParam().arrange(sockets);
    EXPECT_EQ(IP::GetLocalIpAddress(), QString::fromUtf8(GetParam().address));
    auto& d = testing_support::dialogs();
    std::vector<QString> texts;
    for (const auto& b : d.boxes) {
        texts.push_back(b.text);
        EXPECT_EQ(b.title, ui::appTitle());
        EXPECT_EQ(b.icon, ui::MsgIcon::None);
        EXPECT_EQ(b.buttons, ui::MsgButtons::Ok);
    }
    EXPECT_EQ(texts, GetParam().boxes);
    // Whatever happened, no started library is left behind.
    EXPECT_EQ(sockets.released, sockets.started);
}

const QString kNotResolved = QStringLiteral("Windows Sockets are not responding. Unable to successfully get Host Name.");

INSTANTIATE_TEST_SUITE_P(
    Steps, LocalAddressLookup,
    ::testing::Values(
        LookupCase{"Version11", [](FakeSockets&) {}, "192.168.1.20", {}},
        LookupCase{"Version22", [](FakeSockets& s) { s.start.version = 0x0202; }, "192.168.1.20", {}},
        LookupCase{"StartRefused", [](FakeSockets& s) { s.start.result = 10091; }, "",
                   {QStringLiteral("The 32-bit Windows Socket is not responding.")}},
        LookupCase{"Version10", [](FakeSockets& s) { s.start.version = 0x0001; }, "",
                   {QStringLiteral("Sockets version 1.0 is not supported by 32-bit Windows Sockets.")}},
        LookupCase{"Version01", [](FakeSockets& s) { s.start.version = 0x0100; }, "",
                   {QStringLiteral("Sockets version 0.1 is not supported by 32-bit Windows Sockets.")}},
        LookupCase{"NoSockets", [](FakeSockets& s) { s.start.maxSockets = 0; }, "",
                   {QStringLiteral("This application requires a minimum of 1 supported sockets.")}},
        LookupCase{"NoHostName",
                   [](FakeSockets& s) {
                       s.host.reset();
                       s.error = 10093;
                   },
                   "", {QStringLiteral("Windows Sockets error  10093 has occurred. Unable to successfully get Host Name.")}},
        LookupCase{"NoHostNameNegativeCode",
                   [](FakeSockets& s) {
                       s.host.reset();
                       s.error = -3;
                   },
                   "", {QStringLiteral("Windows Sockets error -3 has occurred. Unable to successfully get Host Name.")}},
        LookupCase{"HostNotResolved",
                   [](FakeSockets& s) {
                       s.iface.reset();
                       s.address.reset();
                   },
                   "", {kNotResolved}},
        LookupCase{"CleanupFails", [](FakeSockets& s) { s.cleanupResult = 1; }, "192.168.1.20",
                   {QStringLiteral("Socket error occurred in Cleanup.")}},
        LookupCase{"HostNotResolvedAndCleanupFails",
                   [](FakeSockets& s) {
                       s.iface.reset();
                       s.address.reset();
                       s.cleanupResult = 1;
                   },
                   "", {kNotResolved, QStringLiteral("Socket error occurred in Cleanup.")}},
        LookupCase{"ZeroAndHighBytes", [](FakeSockets& s) { s.iface = std::vector<std::uint8_t>{10, 0, 255, 1}; },
                   "10.0.255.1", {}},
        // The host name of a desktop resolves to a loopback address; the
        // machine's own is its interface's.
        LookupCase{"TheInterfacesAddressNotTheNamesLoopback",
                   [](FakeSockets& s) {
                       s.iface = std::vector<std::uint8_t>{10, 0, 0, 5};
                       s.address = std::vector<std::uint8_t>{127, 0, 1, 1};
                   },
                   "10.0.0.5", {}},
        LookupCase{"TheNamesAddressWhereNoInterfaceHasOne",
                   [](FakeSockets& s) {
                       s.iface.reset();
                       s.address = std::vector<std::uint8_t>{127, 0, 1, 1};
                   },
                   "127.0.1.1", {}},
        LookupCase{"TheNamesOtherAddressWhereNoInterfaceHasOne",
                   [](FakeSockets& s) {
                       s.iface.reset();
                       s.address = std::vector<std::uint8_t>{10, 0, 255, 1};
                   },
                   "10.0.255.1", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LocalAddress, HostNameIsResolvedWithoutSurroundingBlanks) {
    FakeSockets sockets;
    sockets.iface.reset();
    sockets.host = std::string("  atelye pc  ");
    IP::GetLocalIpAddress();
    EXPECT_EQ(sockets.resolved, "atelye pc");
}

TEST(LocalAddress, ByteHalvesOfAVersionWord) {
    const struct { std::int16_t w; int hi, lo; } cases[] = {
        {257, 1, 1}, {0x0202, 2, 2}, {0x0100, 1, 0}, {0x7FFF, 127, 255}, {-1, 0, 255}, {-256, 255, 0}, {-257, 255, 255},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IP::HiByteOf(c.w), c.hi) << c.w;
        EXPECT_EQ(IP::LoByteOf(c.w), c.lo) << c.w;
    }
}

TEST(LocalAddress, TheSystemsInterfaceAddressIsNeverALoopback) {
    // Reads the interfaces only; nothing is sent anywhere.
    const auto bytes = platform::socketLayer().interfaceAddress();
    if (!bytes)
        return;  // a machine with only the loopback
    ASSERT_EQ(bytes->size(), 4u);
    EXPECT_NE((*bytes)[0], 127);
}

TEST(LocalAddress, ProbeLooksUpAtMostOnceASecondAndNeverWhileABoxIsOpen) {
    FakeSockets sockets;
    sockets.iface.reset();
    sockets.address.reset();
    long long now = 5000;
    platform::LocalAddressProbe probe;
    probe.clock = [&] { return now; };
    auto& d = testing_support::dialogs();
    int nested = 0;
    d.whileOpen = [&](const auto&) {
        // Timers go on while the box is open; they see no result yet.
        now += 3000;
        for (int i = 0; i < 5; ++i, ++nested)
            EXPECT_EQ(probe.refresh(), nullptr);
    };
    const auto* r = probe.refresh();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->address, QString());
    EXPECT_EQ(nested, 5);
    EXPECT_EQ(d.boxes.size(), 1u);

    now += 999;
    EXPECT_EQ(probe.refresh(), r);
    EXPECT_EQ(d.boxes.size(), 1u);
    now += 1;
    d.whileOpen = nullptr;
    probe.refresh();
    EXPECT_EQ(d.boxes.size(), 2u);
}

} // namespace
