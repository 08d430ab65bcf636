#pragma once
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The operating system's socket calls that the address module makes, behind
// an interface so that a test can let any of them fail.
class SocketLayer {
public:
    struct Startup {
        int result = 0;               // 0: the library is ready
        std::uint16_t version = 0;    // granted: low byte major, high byte minor
        std::int16_t maxSockets = 0;
    };
    virtual ~SocketLayer() = default;
    virtual Startup startup(std::uint16_t requestedVersion) = 0;
    virtual int cleanup() = 0;  // 0 when released
    virtual int lastError() = 0;
    // The local host name; nullopt when it cannot be read (see lastError()).
    virtual std::optional<std::string> hostName() = 0;
    // The bytes of the first IPv4 address of a host; nullopt when unresolved.
    virtual std::optional<std::vector<std::uint8_t>> hostAddress(const std::string& name) = 0;
    // The machine's own address on its network: the bytes of the first IPv4
    // address of an interface that is up and not the loopback; nullopt when
    // there is none.
    virtual std::optional<std::vector<std::uint8_t>> interfaceAddress() = 0;
};

// A network interface as the system lists it: what the choice of the
// machine's address looks at.
struct NetworkInterface {
    bool up = false;
    bool loopback = false;
    std::vector<std::string> addresses;  // IPv4 or IPv6 text, in the system's order
};

// The machine's own address on its network: the first IPv4 address that is
// not a loopback address, of the first interface that is up and is not the
// loopback, as its four bytes; nullopt when no interface has one. Whether an
// interface has a carrier does not count (it is not even read), and text
// that is no address is passed over.
std::optional<std::vector<std::uint8_t>> ChooseInterfaceAddress(const std::vector<NetworkInterface>& interfaces);

// The layer in use: the system's, unless a test installed its own.
SocketLayer& socketLayer();
void installSocketLayer(SocketLayer* layer);  // not owned; nullptr: the system's

// The local address and connection state of the datasheet search window.
// A look-up may show message boxes, during which timers keep ticking: it runs
// at most once a second (counted from the end of the last one) and never
// while another is still running; in between the last result stands.
class LocalAddressProbe {
public:
    struct Result {
        QString address;  // dotted decimal, empty after a failure
        bool connected = false;
    };
    static constexpr long long kIntervalMs = 1000;

    // The last result, after a new look-up when one is due; nullptr until
    // the first look-up has finished.
    const Result* refresh();

    // Milliseconds of a monotonic clock; tests replace it.
    std::function<long long()> clock;

private:
    Result last_;
    bool have_ = false;
    bool busy_ = false;
    long long finishedAt_ = 0;
};

} // namespace platform

// The local address module: the computer's own address as dotted decimal
// text. Each call starts the socket library, reads the host name, takes the
// address of the machine's network interface, and releases the library
// again. A name look-up on this desktop mostly gives a loopback address
// (127.0.1.1), so the host name's address counts only where no interface
// has one of its own. Failures show a box and give "".
namespace IP {
bool StartWinsock();
QString GetLocalIpAddress();
void StopWinsock();
int HiByteOf(std::int16_t w);
int LoByteOf(std::int16_t w);
} // namespace IP
