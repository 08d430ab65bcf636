#include "platform/local_address.h"

#include "ui/controls.h"
#include "ui/dialogs.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QNetworkInterface>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {
namespace {

// POSIX has no library to start: the start-up reports version 1.1 and the
// process's descriptor limit as the number of sockets.
class PosixSockets : public SocketLayer {
public:
    Startup startup(std::uint16_t requestedVersion) override {
        Startup s;
        s.version = requestedVersion;
        const long open = sysconf(_SC_OPEN_MAX);
        s.maxSockets = static_cast<std::int16_t>(open < 0 ? 1 : (open > 32767 ? 32767 : open));
        return s;
    }
    int cleanup() override { return 0; }
    int lastError() override { return error_; }
    std::optional<std::string> hostName() override {
        char buffer[256] = {};
        if (gethostname(buffer, sizeof buffer - 1) == -1) {
            error_ = errno;
            return std::nullopt;
        }
        return std::string(buffer);
    }
    std::optional<std::vector<std::uint8_t>> hostAddress(const std::string& name) override {
        addrinfo hints{};
        hints.ai_family = AF_INET;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* list = nullptr;
        if (getaddrinfo(name.c_str(), nullptr, &hints, &list) != 0 || !list)
            return std::nullopt;
        std::optional<std::vector<std::uint8_t>> bytes;
        for (addrinfo* a = list; a && !bytes; a = a->ai_next) {
            if (a->ai_family != AF_INET || !a->ai_addr)
                continue;
            const auto* in = reinterpret_cast<const sockaddr_in*>(a->ai_addr);
            const auto* p = reinterpret_cast<const std::uint8_t*>(&in->sin_addr);
            bytes = std::vector<std::uint8_t>(p, p + sizeof in->sin_addr);
        }
        freeaddrinfo(list);
        return bytes;
    }
    std::optional<std::vector<std::uint8_t>> interfaceAddress() override {
        std::vector<NetworkInterface> interfaces;
        for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
            NetworkInterface n;
            n.up = i.flags().testFlag(QNetworkInterface::IsUp);
            n.loopback = i.flags().testFlag(QNetworkInterface::IsLoopBack);
            for (const QNetworkAddressEntry& e : i.addressEntries())
                n.addresses.push_back(e.ip().toString().toStdString());
            interfaces.push_back(std::move(n));
        }
        return ChooseInterfaceAddress(interfaces);
    }

private:
    int error_ = 0;
};

SocketLayer* installed = nullptr;

} // namespace

std::optional<std::vector<std::uint8_t>> ChooseInterfaceAddress(const std::vector<NetworkInterface>& interfaces) {
    for (const NetworkInterface& i : interfaces) {
        if (!i.up || i.loopback)
            continue;
        for (const std::string& text : i.addresses) {
            const QHostAddress ip(QString::fromStdString(text));
            if (ip.protocol() != QAbstractSocket::IPv4Protocol || ip.isLoopback())
                continue;
            const quint32 a = ip.toIPv4Address();
            return std::vector<std::uint8_t>{std::uint8_t(a >> 24), std::uint8_t(a >> 16), std::uint8_t(a >> 8),
                                             std::uint8_t(a)};
        }
    }
    return std::nullopt;
}

SocketLayer& socketLayer() {
    static PosixSockets system;
    return installed ? *installed : system;
}

void installSocketLayer(SocketLayer* layer) { installed = layer; }

const LocalAddressProbe::Result* LocalAddressProbe::refresh() {
    if (!clock) {
        static QElapsedTimer monotonic;
        if (!monotonic.isValid())
            monotonic.start();
        clock = [] { return static_cast<long long>(monotonic.elapsed()); };
    }
    const bool due = !have_ || clock() - finishedAt_ >= kIntervalMs;
    if (busy_ || !due)
        return have_ ? &last_ : nullptr;
    busy_ = true;
    Result r;
    r.address = IP::GetLocalIpAddress();
    r.connected = socketLayer().interfaceAddress().has_value();
    busy_ = false;
    last_ = r;
    have_ = true;
    finishedAt_ = clock();
    return &last_;
}

} // namespace platform

namespace IP {
namespace {

constexpr std::uint16_t kVersion11 = 257;
constexpr int kMinSockets = 1;

void box(const QString& text) { ui::MsgBox(text); }

QString num(double x) { return ui::Txt(x); }

} // namespace

int HiByteOf(std::int16_t w) { return (w / 256) & 255; }

int LoByteOf(std::int16_t w) { return w & 255; }

bool StartWinsock() {
    platform::SocketLayer& sockets = platform::socketLayer();
    const platform::SocketLayer::Startup s = sockets.startup(kVersion11);
    if (s.result != 0) {
        box(QStringLiteral("The 32-bit Windows Socket is not responding."));
        return false;
    }
    // A start that is refused afterwards releases the library again, so
    // that repeated look-ups do not pile up started libraries.
    if (s.maxSockets >= kMinSockets) {
        const auto granted = static_cast<std::int16_t>(s.version);
        const int major = LoByteOf(granted);
        const int minor = HiByteOf(granted);
        if (major < 1 || (major == 1 && minor < 1)) {
            box(QStringLiteral("Sockets version ") + num(major) + QStringLiteral(".") + num(minor) +
                QStringLiteral(" is not supported by 32-bit Windows Sockets."));
            sockets.cleanup();
            return false;
        }
        return true;
    }
    box(QStringLiteral("This application requires a minimum of ") + num(kMinSockets) +
        QStringLiteral(" supported sockets."));
    sockets.cleanup();
    return false;
}

void StopWinsock() {
    if (platform::socketLayer().cleanup() != 0)
        box(QStringLiteral("Socket error occurred in Cleanup."));
}

QString GetLocalIpAddress() {
    if (!StartWinsock())
        return QString();
    platform::SocketLayer& sockets = platform::socketLayer();
    const std::optional<std::string> host = sockets.hostName();
    if (!host) {
        const int code = sockets.lastError();
        box(QStringLiteral("Windows Sockets error ") + (code >= 0 ? QStringLiteral(" ") : QString()) + num(code) +
            QStringLiteral(" has occurred. Unable to successfully get Host Name."));
        StopWinsock();
        return QString();
    }
    std::optional<std::vector<std::uint8_t>> bytes = sockets.interfaceAddress();
    if (!bytes) {
        std::string name = *host;
        name.erase(0, name.find_first_not_of(' '));
        name.erase(name.find_last_not_of(' ') + 1);
        bytes = sockets.hostAddress(name);
    }
    if (!bytes || bytes->empty()) {
        box(QStringLiteral("Windows Sockets are not responding. ") +
            QStringLiteral("Unable to successfully get Host Name."));
        StopWinsock();
        return QString();
    }
    QStringList parts;
    for (std::uint8_t b : *bytes)
        parts << num(b);
    StopWinsock();
    return parts.join(QLatin1Char('.'));
}

} // namespace IP
