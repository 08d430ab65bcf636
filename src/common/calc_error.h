#pragma once
#include <stdexcept>
#include <string>

namespace korvalis {

// Why a checked step of a calculation could not give a value.
enum class CalcErrorKind {
    Unreadable,      // an empty or unreadable box, nothing chosen in a list
    DivisionByZero,
    OutOfDomain,     // square root of a negative number, logarithm of zero, ...
    NotFinite,       // a result beyond a double (inf or nan)
    Overflow16,      // beyond the 16-bit integer range of a whole-number box
};

// Thrown by every checked step of a calculation. It is the user's input that
// cannot be calculated, never a fault of the program: a calculate handler
// lets it reach the window's calculation wrapper, which shows the warning.
// Any other exception reaching a wrapper is a fault of the program.
class CalcError : public std::runtime_error {
public:
    CalcError(CalcErrorKind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
    // An input that cannot be read: an empty box, nothing chosen in a list.
    explicit CalcError(const std::string& what) : CalcError(CalcErrorKind::Unreadable, what) {}
    CalcErrorKind kind() const { return kind_; }

private:
    CalcErrorKind kind_;
};

} // namespace korvalis
