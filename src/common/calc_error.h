#pragma once
#include <stdexcept>
#include <string>

namespace korvalis {

// Thrown by every checked step of a calculation: unreadable text, division by
// zero, square root or logarithm out of domain, a non-finite result, 16-bit
// overflow. A calculate handler lets it reach the window's calculation wrapper.
class CalcError : public std::runtime_error {
public:
    explicit CalcError(const std::string& what) : std::runtime_error(what) {}
};

} // namespace korvalis
