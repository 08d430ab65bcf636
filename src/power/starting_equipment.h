#pragma once
#include <array>
#include <string>
#include <vector>

// The fixed catalogue of motor starting switchgear: for one of four brands
// and one of 28 motor powers, the equipment for direct-on-line starting and,
// from 5.5 kW up, for star-delta starting. Every entry is a display text,
// units and decimal commas included; the two-line contactor types hold CR LF.
// A row is reached by (brand, power index) without a search.
namespace korvalis::starting {

enum class Brand { Hyundai, Moeller, Siemens, Telemekanik };

constexpr int kPowerCount = 28;
// The first power index with a star-delta part ("5,5" kW).
constexpr int kFirstStarDelta = 9;

// The texts of a row in the order of the window's boxes: 0 to 4 direct
// starting (contactor, AC3, fuse, thermal relay, cable); 5 to 14 star-delta
// (main contactor, AC3, delta contactor, AC3, star contactor, AC3, fuse,
// thermal relay, supply cable, motor leads), empty below kFirstStarDelta.
struct StartingRow {
    std::array<std::string, 15> texts;
    bool starDelta = false;
};

// The motor powers in kW as the power list shows them ("0,25" ... "250").
const std::vector<std::string>& MotorPowerList();

// The row of a brand and power index. Throws CalcError for an index outside
// 0 to 27 (no power selected).
const StartingRow& StartingEquipment(Brand brand, int powerIndex);

} // namespace korvalis::starting
