#pragma once
#include <stdexcept>
#include <string>

namespace korvalis {

// Thrown by every checked step of a calculation: an empty or unreadable box,
// nothing chosen in a list, a division by zero, the square root of a
// negative number, a result beyond a double or beyond a 16-bit whole-number
// box. It is the user's input that cannot be calculated, never a fault of
// the program: a calculate handler lets it reach the window's calculation
// wrapper, which shows the window's warning, whatever the cause (the user
// is told what to enter, not why it failed). The text says what failed, for
// the developer. Any other exception reaching a wrapper is a fault of the
// program.
class CalcError : public std::runtime_error {
public:
    explicit CalcError(const std::string& what) : std::runtime_error(what) {}
};

} // namespace korvalis
