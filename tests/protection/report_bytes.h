#pragma once
#include "support/window_helpers.h"

namespace protection_test {

// Report lines as a Turkish system writes them, "²" included (0xB2).
inline std::string reportBytes(const std::vector<std::string>& lines) {
    std::string out = wh::turkishBytes(lines);
    for (size_t at; (at = out.find("\xC2\xB2")) != std::string::npos;)
        out.replace(at, 2, 1, '\xB2');
    return out;
}

} // namespace protection_test
