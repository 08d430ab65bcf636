/*
 * Checks the local-address lookup against a fake socket layer, and the choice of an interface
 * address against lists of interfaces. Each lookup case first arranges the fake, then compares the
 * returned address and the texts of the message boxes. Each box is expected to carry the
 * application's title, no icon and only an OK button. Every started socket library is expected to
 * be released again. A probe wrapping the lookup is checked for how often it looks the address up,
 * using a stubbed clock.
 */
#include "support/fake_sockets.h"
#include "support/fake_dialogs.h"

#include <gtest/gtest.h>

namespace {

// arrange changes the fake before the lookup, address is the expected result, and boxes lists the
// expected box texts in the order they appear.
struct LookupCase {
    const char* name;
    std::function<void(FakeSockets&)> arrange;
    const char* address;
    std::vector<QString> boxes;
};

// Names each case by its name in test output.
void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }

class LocalAddressLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(LocalAddressLookup, GivesTheAddressOrOneBoxAndEmptyText) {
    FakeSockets sockets;
    // Left untouched, the fake starts with an accepted version, resolves the host and yields
    // 192.168.1.20.
    GetParam().arrange(sockets);
    EXPECT_EQ(IP::GetLocalIpAddress(), QString::fromUtf8(GetParam().address));
    auto& d = testing_support::dialogs();
    std::vector<QString> texts;
    // The boxes are compared by text, in order; every one must also show the application's title,
    // no icon and OK only.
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

// Shown when neither an interface nor the host name gives an address.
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
                       // With no host name, the error code goes into the box text; a positive code
                       // is printed after two blanks and a negative one after a single blank.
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
                       // An interface address and the name's address are both missing, which gives
                       // the not-resolved box and an empty address.
                       s.iface.reset();
                       s.address.reset();
                   },
                   "", {kNotResolved}},
        LookupCase{"CleanupFails", [](FakeSockets& s) { s.cleanupResult = 1; }, "192.168.1.20",
                   {QStringLiteral("Socket error occurred in Cleanup.")}},
        LookupCase{"HostNotResolvedAndCleanupFails",
                   [](FakeSockets& s) {
                       // A failing cleanup adds its own box after the lookup's box.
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

// Blanks around the host name are trimmed before it is resolved.
TEST(LocalAddress, HostNameIsResolvedWithoutSurroundingBlanks) {
    FakeSockets sockets;
    sockets.iface.reset();
    sockets.host = std::string("  atelye pc  ");
    IP::GetLocalIpAddress();
    EXPECT_EQ(sockets.resolved, "atelye pc");
}

// Splits a 16-bit version word into its high and low bytes: 257 gives 1 and 1, 0x0100 gives 1 and
// 0, and 0x7FFF gives 127 and 255.
TEST(LocalAddress, ByteHalvesOfAVersionWord) {
    const struct { std::int16_t w; int hi, lo; } cases[] = {
        {257, 1, 1}, {0x0202, 2, 2}, {0x0100, 1, 0}, {0x7FFF, 127, 255}, {-1, 0, 255}, {-256, 255, 0}, {-257, 255, 255},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IP::HiByteOf(c.w), c.hi) << c.w;
        EXPECT_EQ(IP::LoByteOf(c.w), c.lo) << c.w;
    }
}

using platform::NetworkInterface;
using Bytes = std::optional<std::vector<std::uint8_t>>;

// chosen is the address's four bytes, or no value where no interface qualifies.
struct ChoiceCase {
    const char* name;
    std::vector<NetworkInterface> interfaces;
    Bytes chosen;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class InterfaceChoice : public ::testing::TestWithParam<ChoiceCase> {};

// Each interface is given as whether it is up, whether it is the loopback, and its address texts.
TEST_P(InterfaceChoice, TakesTheFirstIPv4AddressOfAnInterfaceThatIsUpAndNotTheLoopback) {
    EXPECT_EQ(platform::ChooseInterfaceAddress(GetParam().interfaces), GetParam().chosen);
}

// The loopback as the system lists it, here also carrying a service address
// of its own (as a load balancer's host does): neither is the machine's
// address on its network.
const NetworkInterface kLoopback{true, true, {"127.0.0.1", "10.1.1.1", "::1"}};
// No address chosen.
const Bytes kNone = std::nullopt;

// Interfaces that are down or are the loopback are passed over, as are addresses in the 127 range,
// IPv6 addresses and texts that are not addresses; link-local IPv4 addresses count.
INSTANTIATE_TEST_SUITE_P(
    Interfaces, InterfaceChoice,
    ::testing::Values(
        ChoiceCase{"NoInterface", {}, kNone},
        ChoiceCase{"LoopbackOnly", {kLoopback}, kNone},
        ChoiceCase{"LoopbackFirstThenEthernet",
                   {kLoopback, {true, false, {"192.168.1.20", "fe80::a00:27ff:fe4e:66a1%eth0"}}},
                   Bytes{{192, 168, 1, 20}}},
        ChoiceCase{"DownInterfacePassedOver",
                   {{false, false, {"10.0.0.5"}}, {true, false, {"192.168.1.7"}}},
                   Bytes{{192, 168, 1, 7}}},
        ChoiceCase{"OnlyADownInterface", {kLoopback, {false, false, {"10.0.0.5"}}}, kNone},
        // Up is what counts: an interface without a carrier (the cable
        // pulled) is still up, and its carrier is not read.
        ChoiceCase{"UpWithoutCarrier", {{true, false, {"10.0.0.5"}}}, Bytes{{10, 0, 0, 5}}},
        ChoiceCase{"IPv6Only", {kLoopback, {true, false, {"2001:db8::5", "fe80::1%eth0"}}}, kNone},
        ChoiceCase{"IPv6OnlyThenIPv4",
                   {{true, false, {"2001:db8::5"}}, {true, false, {"192.168.1.7"}}},
                   Bytes{{192, 168, 1, 7}}},
        // A machine no server gave an address names itself on its link.
        ChoiceCase{"LinkLocal", {{true, false, {"fe80::1%eth0", "169.254.10.20"}}},
                   Bytes{{169, 254, 10, 20}}},
        ChoiceCase{"SeveralAddressesTheFirstIPv4",
                   {{true, false, {"fe80::1%eth0", "10.0.0.5", "10.0.0.6"}}}, Bytes{{10, 0, 0, 5}}},
        ChoiceCase{"SeveralInterfacesTheFirstThatHasOne",
                   {{true, false, {"10.0.0.5"}}, {true, false, {"192.168.1.7"}}},
                   Bytes{{10, 0, 0, 5}}},
        ChoiceCase{"LoopbackAddressOnAnotherInterface",
                   {{true, false, {"127.0.1.1", "10.0.255.1"}}}, Bytes{{10, 0, 255, 1}}},
        ChoiceCase{"TextThatIsNoAddress", {{true, false, {"", "eth0", "10.0.0.5"}}},
                   Bytes{{10, 0, 0, 5}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LocalAddress, TheSystemsInterfaceAddressIsNeverALoopback) {
    // Reads the interfaces only; nothing is sent anywhere.
    const auto bytes = platform::socketLayer().interfaceAddress();
    // Returns early where the system has no interface address.
    if (!bytes)
        return;  // a machine with only the loopback
    ASSERT_EQ(bytes->size(), 4u);
    EXPECT_NE((*bytes)[0], 127);
}

// The probe's clock is stubbed, so the number of lookups can be tied to exact times in
// milliseconds.
TEST(LocalAddress, ProbeLooksUpAtMostOnceASecondAndNeverWhileABoxIsOpen) {
    FakeSockets sockets;
    sockets.iface.reset();
    sockets.address.reset();
    long long now = 5000;
    platform::LocalAddressProbe probe;
    probe.clock = [&] { return now; };
    auto& d = testing_support::dialogs();
    int nested = 0;
    // Runs while the first box is open; it moves the clock on 3000 ms and refreshes five times,
    // and each of these nested refreshes gets no result.
    d.whileOpen = [&](const auto&) {
        // Timers go on while the box is open; they see no result yet.
        now += 3000;
        for (int i = 0; i < 5; ++i, ++nested)
            EXPECT_EQ(probe.refresh(), nullptr);
    };
    // The first refresh looks up, shows one box, and returns a result with an empty address.
    const auto* r = probe.refresh();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->address, QString());
    EXPECT_EQ(nested, 5);
    EXPECT_EQ(d.boxes.size(), 1u);

    // The clock reads 8999: less than a second since 8000, when the box closed, so the same result
    // comes back without a lookup.
    now += 999;
    EXPECT_EQ(probe.refresh(), r);
    EXPECT_EQ(d.boxes.size(), 1u);
    // At 9000 a full second has passed since 8000, so the next refresh looks up again and shows a
    // second box.
    now += 1;
    d.whileOpen = nullptr;
    probe.refresh();
    EXPECT_EQ(d.boxes.size(), 2u);
}

} // namespace
