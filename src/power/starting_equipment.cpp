/*
 * Builds a 4 × 28 table of StartingRow, once and on first use. It draws on a shared per-power
 * table of fuse, cable and star-delta texts, one table of contactor and relay texts per brand, and
 * a short list of cells where SIEMENS uses another cable or motor lead. catalogue() assembles
 * every row through makeRow and keeps the result in a function-local static. StartingEquipment
 * reads it by brand value and power index. MotorPowerList yields the power texts in the same index
 * order, so a list position can be passed straight back as powerIndex.
 */
#include "power/starting_equipment.h"

#include "common/checked.h"

namespace korvalis::starting {
namespace {

// The brand-independent texts of one motor power; kShared holds one per power index, in ascending
// power.
struct SharedRow {
    const char* power;
    const char* fuse;
    const char* cable;
    const char* starDeltaFuse;   // nullptr: no star-delta part
    // Star-delta motor lead cable text; in kShared it is null exactly where starDeltaFuse is null,
    // at indexes 0 to 8.
    const char* starDeltaLeads;
};

// A SIEMENS override for one power row; makeRow prefers each non-null field here over the matching
// shared text.
struct SiemensException {
    // Power index into kShared; every listed index is 11 or more, so all overrides fall inside the
    // star-delta range.
    int index;
    const char* cable;  // nullptr: the shared text
    // nullptr: the shared star-delta lead text.
    const char* leads;
};

// One brand's texts for one power; each brand table holds kPowerCount rows in kShared order, so
// one index reaches matching shared and brand rows.
struct BrandRow {
    const char* contactor;
    const char* ac3;
    const char* relay;
    const char* mainContactor;  // nullptr: no star-delta part
    const char* mainAc3;
    // Star contactor and its AC3 rating, which become StartingRow fields 9 and 10.
    const char* starContactor;
    const char* starAc3;
    // Thermal relay range of the star-delta starter, StartingRow field 12.
    const char* starDeltaRelay;
};

// index: power, fuse, cable, star-delta fuse, star-delta motor leads
const SharedRow kShared[kPowerCount] = {
    {"0,25", "2 A", "4x2,5", nullptr, nullptr},
    {"0,37", "4 A", "4x2,5", nullptr, nullptr},
    {"0,55", "4 A", "4x2,5", nullptr, nullptr},
    {"0,75", "4 A", "4x2,5", nullptr, nullptr},
    {"1,1", "4 A", "4x2,5", nullptr, nullptr},
    {"1,5", "6 A", "4x2,5", nullptr, nullptr},
    {"2,2", "10 A", "4x2,5", nullptr, nullptr},
    {"3", "16 A", "4x2,5", nullptr, nullptr},
    {"4", "20 A", "4x2,5", nullptr, nullptr},
    {"5,5", "25 A", "4x2,5", "20 A", "2(3x2,5)"},
    {"7,5", "35 A", "4x2,5", "25 A", "2(3x2,5)"},
    {"11", "35 A", "4x4", "35 A", "2(3x2,5)"},
    {"15", "50 A", "4x6", "35 A", "2(3x2,5)"},
    {"18,5", "63 A", "4x6", "50 A", "2(3x2,5)"},
    {"22", "63 A", "4x10", "50 A", "2(3x4)"},
    {"30", "80 A", "3x16+10", "63 A", "2(3x6)"},
    {"37", "100 A", "3x16+10", "80 A", "2(3x6)"},
    {"45", "125 A", "3x25+16", "100 A", "2(3x10)"},
    {"55", "160 A", "3x35+16", "125 A", "2(3x10)"},
    {"70", "200 A", "3x50+25", "160 A", "2(3x16)"},
    {"75", "200 A", "3x70+35", "160 A", "2(3x16)"},
    {"90", "200 A", "3x95+50", "200 A", "2(3x25)"},
    {"95", "250 A", "3x95+50", "200 A", "2(3x25)"},
    {"110", "250 A", "3x95+50", "250 A", "2(3x25)"},
    {"132", "315 A", "2(3x50+25)", "250 A", "2(3x35)"},
    {"160", "400 A", "2(3x70+35)", "315 A", "2(3x50)"},
    {"200", "500 A", "2(3x95+50)", "400 A", "2(3x70)"},
    {"250", "630 A", "3(3x70+35)", "500 A", "2(3x95)"},
};

// SIEMENS cells that differ from the shared ones: index, cable, motor leads.
const SiemensException kSiemensExceptions[] = {
    {11, "4x2,5", nullptr},
    {12, "4x4", nullptr},
    {14, nullptr, "2(3x2,5)"},
    {15, nullptr, "2(3x4)"},
    {17, nullptr, "2(3x6)"},
    {20, "3x50+25", nullptr},
    {21, "3x70+35", "2(3x16)"},
    {22, "3x70+35", nullptr},
    {25, "2(3x50+25)", nullptr},
    {26, "2(3x70+35)", nullptr},
};

// HYUNDAI: contactor, AC3, thermal relay; star-delta main (and delta) contactor, AC3,
// star contactor, AC3, thermal relay.
const BrandRow kHyundai[kPowerCount] = {
    {"HİMC 9 W", "9 A", "0,8 - 1,2 A", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"HİMC 9 W", "9 A", "0,8 - 1,3 A", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"HİMC 9 W", "9 A", "2 - 3 A", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"HİMC 9 W", "9 A", "2 - 3 A", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"HİMC 9 W", "9 A", "2,8 - 4,2 A", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"HİMC 9 W", "9 A", "2,8 - 4,2 A", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"HİMC 9 W", "9 A", "4 - 6 A", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"HİMC 9 W", "9 A", "5,6 - 8 A", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"HİMC 12 W", "9 A", "9 - 13 A", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"HİMC 18 W", "18 A", "9 - 13 A", "HİMC 9 W", "9 A", "HİMC 9 W", "9 A", "7 - 10 A"},
    {"HİMC 18 W", "18 A", "12 - 18 A", "HİMC 12 W", "12 A", "HİMC 12 W", "12 A", "7 - 10 A"},
    {"HİMC 32 W", "32 A", "18 - 26 A", "HİMC 18 W", "18 A", "HİMC 18 W", "18 A", "12 - 18 A"},
    {"HİMC 40 W", "40 A", "28 - 40 A", "HİMC 22 W", "22 A", "HİMC 18 W", "18 A", "16 - 22 A"},
    {"HİMC 50 W", "50 A", "36 - 50 A", "HİMC 32 W", "32 A", "HİMC 22 W", "22 A", "18 - 26 A"},
    {"HİMC 50 W", "50 A", "36 - 50 A", "HİMC 32 W", "32 A", "HİMC 22 W", "22 A", "24 - 32 A"},
    {"HİMC 65 W", "65 A", "45 - 65 A", "HİMC 40 W", "40 A", "HİMC 32 W", "32 A", "28 - 40 A"},
    {"HİMC 80 W", "80 A", "70 - 90 A", "HİMC 50 W", "50 A", "HİMC 40 W", "40 A", "36 - 50 A"},
    {"HİMC 110 W", "110 A", "78 - 130 A", "HİMC 65 W", "65 A", "HİMC 50 W", "50 A", "45 - 65 A"},
    {"HİMC 130 W", "130 A", "78 - 130 A", "HİMC 65 W", "65 A", "HİMC 50 W", "50 A", "45 - 65 A"},
    {"HİMC 150 W", "150 A", "108 - 180 A", "HİMC 90 W", "90 A", "HİMC 65 W", "65 A", "70 - 90 A"},
    {"HİMC 150 W", "150 A", "108 - 180 A", "HİMC 90 W", "90 A", "HİMC 65 W", "65 A", "70 - 90 A"},
    {"HİMC 180 W", "180 A", "132 - 220 A", "HİMC 110 W", "110 A", "HİMC 90 W", "90 A", "78 - 130 A"},
    {"HİMC 220 W", "220 A", "132 - 220 A", "HİMC 110 W", "110 A", "HİMC 90 W", "90 A", "78 - 130 A"},
    {"HİMC 260 W", "260 A", "180 - 300 A", "HİMC 130 W", "130 A", "HİMC 110 W", "110 A", "78 - 130 A"},
    {"HİMC 300 W", "300 A", "180 - 300 A", "HİMC 180 W", "180 A", "HİMC 150 W", "150 A", "108 - 180 A"},
    {"HİMC 300 W", "300 A", "180 - 300 A", "HİMC 180 W", "180 A", "HİMC 150 W", "150 A", "108 - 180 A"},
    {"HİMC 400 W", "400 A", "240 - 400 A", "HİMC 220 W", "220 A", "HİMC 180 W", "180 A", "132 - 220 A"},
    {"HİMC 500 W", "500 A", "300 - 500 A", "HİMC 300 W", "300 A", "HİMC 260 W", "260 A", "180 - 300 A"},
};

// MOELLER: contactor, AC3, thermal relay; star-delta main (and delta) contactor, AC3,
// star contactor, AC3, thermal relay.
const BrandRow kMoeller[kPowerCount] = {
    {"DILM 9", "9 A", "0,6 - 1 A", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"DILM 9", "9 A", "1 - 1,6 A", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"DILM 9", "9 A", "1,6 - 2,4 A", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"DILM 9", "9 A", "1,6 - 2,4 A", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"DILM 9", "9 A", "2,4 - 4 A", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"DILM 9", "9 A", "2,4 - 4 A", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"DILM 9", "9 A", "4 - 6 A", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"DILM 9", "9 A", "6 - 10 A", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"DILM 12", "9 A", "6 - 10 A", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"DILM 15", "15 A", "10 - 16 A", "DILM 9", "9 A", "DILM 9", "9 A", "6 - 10 A"},
    {"DILM 18", "18 A", "10 - 16 A", "DILM 12", "12 A", "DILM 9", "9 A", "6 - 10 A"},
    {"DILM 25", "25 A", "16 - 24 A", "DILM 15", "15 A", "DILM 12", "12 A", "10 - 16 A"},
    {"DILM 40", "40 A", "24 - 40 A", "DILM 25", "25 A", "DILM 18", "18 A", "16 - 24 A"},
    {"DILM 50", "50 A", "24 - 40 A", "DILM 25", "25 A", "DILM 18", "18 A", "16 - 24 A"},
    {"DILM 50", "50 A", "40 - 57 A", "DILM 32", "32 A", "DILM 25", "25 A", "24 - 40 A"},
    {"DILM 65", "65 A", "57 - 63 A", "DILM 40", "40 A", "DILM 32", "32 A", "24 - 40 A"},
    {"DILM 80", "80 A", "63 - 75 A", "DILM 50", "50 A", "DILM 40", "40 A", "40 - 57 A"},
    {"DILM 95", "95 A", "70 - 100 A", "DILM 65", "65 A", "DILM 50", "50 A", "40 - 57 A"},
    {"DILM 115", "115 A", "95 - 125 A", "DILM 65", "65 A", "DILM 50", "50 A", "57 - 63 A"},
    {"DILM 150", "150 A", "120 - 160 A", "DILM 95", "95 A", "DILM 80", "80 A", "70 - 100 A"},
    {"DILM 150", "150 A", "120 - 160 A", "DILM 95", "95 A", "DILM 80", "80 A", "70 - 100 A"},
    {"DILM 185", "185 A", "160 - 220 A", "DILM 115", "115 A", "DILM 95", "95 A", "70 - 100 A"},
    {"DILM 225", "225 A", "160 - 220 A", "DILM 115", "115 A", "DILM 95", "95 A", "95 - 125 A"},
    {"DILM 225", "225 A", "160 - 220 A", "DILM 150", "150 A", "DILM 115", "115 A", "95 - 125 A"},
    {"DILM 300", "300 A", "125 - 500 A", "DILM 185", "185 A", "DILM 150", "150 A", "120 - 160 A"},
    {"DILM 300", "300 A", "125 - 500 A", "DILM 185", "185 A", "DILM 150", "150 A", "160 - 220 A"},
    {"DILM 400", "400 A", "125 - 500 A", "DILM 225", "225 A", "DILM 185", "185 A", "160 - 220 A"},
    {"DILM 500", "500 A", "125 - 500 A", "DILM 300", "300 A", "DILM 250", "250 A", "125 - 500 A"},
};

// SIEMENS: contactor, AC3, thermal relay; star-delta main (and delta) contactor, AC3,
// star contactor, AC3, thermal relay.
const BrandRow kSiemens[kPowerCount] = {
    {"3TF40", "9 A", "0,63 - 1 A", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"3TF40", "9 A", "1 - 1,6 A", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"3TF40", "9 A", "1 - 1,6 A", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"3TF40", "9 A", "1,6 - 2,5 A", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"3TF40", "9 A", "2,5 - 4 A", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"3TF40", "9 A", "2,5 - 4 A", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"3TF40", "9 A", "4 - 6,3 A", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"3TF40", "9 A", "6,3 - 10 A", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"3TF40", "9 A", "6,3 - 10 A", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"3TF41", "12 A", "8 - 12,5 A", "3TF40", "9 A", "3TF40", "9 A", "6,3 - 10 A"},
    {"3TF42", "16 A", "12,5 - 20 A", "3TF41", "12 A", "3TF40", "9 A", "6,3 - 10 A"},
    {"3TF43", "22 A", "16 - 25 A", "3TF42", "16 A", "3TF41", "12 A", "10 - 14,5 A"},
    {"3TA22\r\n3TF44", "32 A", "25 - 40 A", "3TF43", "22 A", "3TF42", "16 A", "12,5 - 20 A"},
    {"3TA22 8U\r\n3TF45", "40 - 38 A", "32 - 40 A", "3TA22\r\n3TF44", "32 A", "3TF43", "22 A", "16 - 25 A"},
    {"3TF46", "45 A", "40 - 57 A", "3TA22\r\n3TF44", "32 A", "3TF43", "22 A", "20 - 32 A"},
    {"3TF47", "63 A", "50 - 63 A", "3TA22 8U\r\n3TF45", "40 - 38 A", "3TA22\r\n3TF44", "32 A", "32 - 50 A"},
    {"3TF48", "75 A", "63 - 80 A", "3TF47", "63 A", "3TA22 8U\r\n3TF45", "40 - 38 A", "32 - 50 A"},
    {"3TF49", "85 A", "80 - 110 A", "3TF47", "63 A", "3TA22 8U\r\n3TF45", "40 - 38 A", "40 - 57 A"},
    {"3TF50", "110 A", "80 - 110 A", "3TF48", "75 A", "3TF46", "45 A", "55 - 80 A"},
    {"3TF51", "140 A", "135 - 160 A", "3TF49", "85 A", "3TF47", "63 A", "55 - 80 A"},
    {"3TF51", "140 A", "135 - 160 A", "3TF50", "110 A", "3TF48", "75 A", "80 - 110 A"},
    {"3TF52", "170 A", "150 - 180 A", "3TF50", "110 A", "3TF48", "75 A", "80 - 110 A"},
    {"3TF53", "205 A", "160 - 250 A", "3TF51", "140 A", "3TF49", "85 A", "80 - 110 A"},
    {"3TF53", "205 A", "160 - 250 A", "3TF51", "140 A", "3TF49", "85 A", "110 - 135 A"},
    {"3TF54", "250 A", "160 - 250 A", "3TF52", "170 A", "3TF50", "110 A", "125 - 150 A"},
    {"3TF55", "300 A", "250 - 400 A", "3TF53", "205 A", "3TF51", "140 A", "150 - 180 A"},
    {"3TF56", "400 A", "320 - 500 A", "3TF54", "250 A", "3TF52", "170 A", "160 - 250 A"},
    {"3TF57", "475 A", "400 - 630 A", "3TF55", "300 A", "3TF53", "205 A", "200 - 320 A"},
};

// TELEMEKANİK: contactor, AC3, thermal relay; star-delta main (and delta) contactor, AC3,
// star contactor, AC3, thermal relay.
const BrandRow kTelemekanik[kPowerCount] = {
    {"LC1-KO6", "6 A", "0,6 - 1 A", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"LC1-KO6", "6 A", "1 - 1,6 A", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"LC1-KO6", "6 A", "1,6 - 2,4 A", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"LC1-KO6", "6 A", "1,6 - 2,4 A", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"LC1-KO6", "6 A", "2,4 - 4 A", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"LC1-KO6", "6 A", "2,4 - 4 A", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"LC1-KO6", "6 A", "4 - 6 A", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"LC1-DO9", "9 A", "6 - 10 A", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"LC1-DO9", "9 A", "6 - 10 A", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"LC1-D12", "12 A", "10 - 16 A", "LC1-DO9", "9 A", "LC1-DO9", "9 A", "6 - 10 A"},
    {"LC1-D18", "18 A", "10 - 16 A", "LC1-DO9", "9 A", "LC1-DO9", "9 A", "6 - 10 A"},
    {"LC1-D25", "25 A", "16 - 24 A", "LC1-D12", "12 A", "LC1-D12", "12 A", "10 - 16 A"},
    {"LC1-D32", "32 A", "24 - 40 A", "LC1-D18", "18 A", "LC1-D12", "12 A", "16 - 24 A"},
    {"LC1-D38", "38 A", "24 - 40 A", "LC1-D25", "25 A", "LC1-D18", "18 A", "16 - 24 A"},
    {"LC1-D50", "50 A", "40 - 57 A", "LC1-D25", "25 A", "LC1-D18", "18 A", "24 - 40 A"},
    {"LC1-D65", "65 A", "57 - 63 A", "LC1-D38", "38 A", "LC1-D25", "25 A", "24 - 40 A"},
    {"LC1-D80", "90 A", "63 - 75 A", "LC1-D50", "50 A", "LC1-D32", "32 A", "40 - 57 A"},
    {"LC1-D95", "95 A", "70 - 100 A", "LC1-D65", "65 A", "LC1-D38", "38 A", "40 - 57 A"},
    {"LC1-D115", "115 A", "95 - 125 A", "LC1-D65", "65 A", "LC1-D40", "40 A", "57 - 63 A"},
    {"LC1-D150", "150 A", "120 - 160 A", "LC1-D95", "95 A", "LC1-D65", "65 A", "70 - 100 A"},
    {"LC1-D150", "150 A", "120 - 160 A", "LC1-D95", "95 A", "LC1-D65", "65 A", "70 - 100 A"},
    {"LC1-F185", "185 A", "160 - 220 A", "LC1-D115", "115 A", "LC1-D80", "80 A", "70 - 100 A"},
    {"LC1-F225", "225 A", "160 - 220 A", "LC1-D150", "150 A", "LC1-D95", "95 A", "95 - 125 A"},
    {"LC1-F225", "225 A", "160 - 220 A", "LC1-D150", "150 A", "LC1-D95", "95 A", "95 - 125 A"},
    {"LC1-F265", "265 A", "125 - 500 A", "LC1-F185", "185 A", "LC1-D115", "115 A", "120 - 160 A"},
    {"LC1-F330", "330 A", "125 - 500 A", "LC1-F225", "225 A", "LC1-D150", "150 A", "160 - 220 A"},
    {"LC1-F400", "400 A", "125 - 500 A", "LC1-F265", "265 A", "LC1-F185", "185 A", "160 - 220 A"},
    {"LC1-F500", "500 A", "125 - 500 A", "LC1-F330", "330 A", "LC1-F225", "225 A", "125 - 500 A"},
};

using Catalogue = std::array<std::array<StartingRow, kPowerCount>, 4>;

// Turns a null table cell into an empty string, so the blank star-delta cells of low powers become
// empty texts rather than conversions from a null pointer.
std::string text(const char* s) { return s ? std::string(s) : std::string(); }

// Fuses and cables are the same for every brand but the SIEMENS cells; the
// delta contactor is always the main one, the supply cable the row's cable.
StartingRow makeRow(const BrandRow& b, const SharedRow& shared, const SiemensException* siemens) {
    StartingRow row;
    // Example: SIEMENS at index 21 (90 kW) has an override cable, so both the direct cable and the
    // star-delta supply cable read "3x70+35" instead of the shared "3x95+50". A row without an
    // override, or an override with a null cable, keeps the shared text.
    const std::string cable = siemens && siemens->cable ? siemens->cable : shared.cable;
    // For index 21 the override gives "2(3x16)" in place of the shared "2(3x25)". Rows below the
    // star-delta range get an empty text here, but it is only used inside the star-delta branch.
    const std::string leads = siemens && siemens->leads ? siemens->leads : text(shared.starDeltaLeads);
    // Fields 0 to 4: the brand supplies the contactor, AC3 and relay; the fuse and cable come from
    // the shared row or the override.
    row.texts = {text(b.contactor), text(b.ac3), text(shared.fuse), text(b.relay), cable};
    // The star-delta part is decided by the brand row alone. All four brand tables leave
    // mainContactor null for indexes 0 to 8 and set it from 9, matching kFirstStarDelta and the
    // null shared star-delta fuse and leads below it.
    row.starDelta = b.mainContactor != nullptr;
    if (row.starDelta) {
        // The brand's contactor, AC3 and relay cells are turned into strings directly, not through
        // text(). Whenever mainContactor is set, mainAc3, starContactor, starAc3 and
        // starDeltaRelay must therefore be set too, as they are in every table row.
        const std::string starDelta[] = {b.mainContactor, b.mainAc3, b.mainContactor, b.mainAc3, b.starContactor,
                                         b.starAc3, text(shared.starDeltaFuse), b.starDeltaRelay, cable, leads};
        // Copies the ten star-delta texts into fields 5 to 14, the last ten of the 15. A row
        // without a star-delta part keeps those fields as default-constructed empty strings.
        for (size_t k = 0; k < 10; ++k)
            row.texts[5 + k] = starDelta[k];
    }
    return row;
}

// The lambda runs only on the first call; C++ guarantees a function-local static is initialised
// once, even with concurrent first calls. Later calls return the same table, and references into
// it stay valid for the rest of the program.
const Catalogue& catalogue() {
    static const Catalogue rows = [] {
        Catalogue c;
        // The position in this array is the Brand value, so the array must list the tables in the
        // enum's order; SIEMENS is position 2, which the exception test below relies on.
        const BrandRow* brands[] = {kHyundai, kMoeller, kSiemens, kTelemekanik};
        for (int b = 0; b < 4; ++b)
            for (int i = 0; i < kPowerCount; ++i) {
                // Only SIEMENS rows look up overrides. The scan runs over all ten entries, so if
                // an index were listed twice the later entry would win.
                const SiemensException* exception = nullptr;
                if (Brand(b) == Brand::Siemens)
                    for (const SiemensException& e : kSiemensExceptions)
                        if (e.index == i)
                            exception = &e;
                // makeRow copies every text into std::string, so the stored rows keep no pointers
                // into the tables or the exception list.
                c[size_t(b)][size_t(i)] = makeRow(brands[b][i], kShared[i], exception);
            }
        return c;
    }();
    return rows;
}

} // namespace

// Built once from kShared in row order, giving 28 texts from "0,25" to "250". The position of a
// text here is the powerIndex that StartingEquipment expects for that power.
const std::vector<std::string>& MotorPowerList() {
    static const std::vector<std::string> list = [] {
        std::vector<std::string> out;
        for (const SharedRow& r : kShared)
            out.push_back(r.power);
        return out;
    }();
    return list;
}

// The brand value indexes the outer array directly. The power index goes through TableIndex, which
// the header says throws CalcError outside 0 to 27, so -1 (no power selected) throws instead of
// reading a row. The first call also builds the whole catalogue.
const StartingRow& StartingEquipment(Brand brand, int powerIndex) {
    return catalogue()[size_t(brand)][size_t(TableIndex(powerIndex, kPowerCount))];
}

} // namespace korvalis::starting
