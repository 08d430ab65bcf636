#pragma once
#include <array>
#include <string>

// Design of a small single-phase transformer wound on E and I laminations,
// and the 33 results it hands to its results window.
namespace korvalis::trafo {

// The input boxes' texts.
struct Inputs {
    std::string power;          // P2, wanted secondary power, W
    std::string primary;        // U1, V
    std::string secondary;      // U2, V
    std::string fluxDensity;    // B, gauss
    std::string frequency;      // f, Hz
    std::string efficiency;     // eta, whole percent
    std::string quality;        // c, lamination quality factor
    std::string currentDensity; // J, A/mm²
    std::string legWidth;       // a, width of the middle leg, cm
};

// One row of the hand-off: the results window's box, the caption shown
// above it and the unit label to its right. The bobbin-pattern boxes carry
// no caption (nullptr); a box without a unit has nullptr.
struct HandoffRow {
    const char* box;
    const char* caption;
    const char* unit;
};
constexpr int kHandoffRows = 33;
// In the order the boxes are written.
const std::array<HandoffRow, kHandoffRows>& HandoffRows();

// The 33 texts, in the order of HandoffRows(): computed values as the
// double's text (15 significant digits, nothing rounded on the way), the
// four echo boxes as typed. Everything is computed before anything is
// returned; throws CalcError for an unreadable input, a zero divisor
// (zero power, voltage, flux density, frequency, quality, efficiency,
// current density or leg width), a leg width of 1/6 cm or less (no inner
// height for the winding) and an efficiency above 100 %.
std::array<std::string, kHandoffRows> Design(const Inputs& in);

} // namespace korvalis::trafo
