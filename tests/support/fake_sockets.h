#pragma once
#include "platform/local_address.h"

// A socket layer whose every step a test can set; it counts starts and
// releases so a test sees that none is left started.
struct FakeSockets : platform::SocketLayer {
    Startup start{0, 257, 100};
    int cleanupResult = 0;
    int error = 0;
    std::optional<std::string> host = std::string("korvalis-host");
    std::optional<std::vector<std::uint8_t>> address = std::vector<std::uint8_t>{192, 168, 1, 20};
    // The network interface's address; reset() for a machine with only the loopback.
    std::optional<std::vector<std::uint8_t>> iface = std::vector<std::uint8_t>{192, 168, 1, 20};

    int started = 0;
    int released = 0;
    std::string resolved;

    FakeSockets() { platform::installSocketLayer(this); }
    ~FakeSockets() override { platform::installSocketLayer(nullptr); }

    Startup startup(std::uint16_t) override {
        if (start.result == 0)
            ++started;
        return start;
    }
    int cleanup() override {
        ++released;
        return cleanupResult;
    }
    int lastError() override { return error; }
    std::optional<std::string> hostName() override { return host; }
    std::optional<std::vector<std::uint8_t>> hostAddress(const std::string& name) override {
        resolved = name;
        return address;
    }
    std::optional<std::vector<std::uint8_t>> interfaceAddress() override { return iface; }
};
