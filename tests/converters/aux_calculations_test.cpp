#include "common/calc_error.h"
#include "common/number_format.h"
#include "converters/aux_calculations.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

using namespace korvalis;
using namespace korvalis::auxiliary;

namespace {

struct Case {
    const char* what;
    std::function<double()> compute;
    const char* shown;  // nullptr: the calculation must fail
};

double Permittivity(const char* name) {
    for (const Dielectric& d : DielectricPermittivityTable())
        if (std::string(d.name) == name)
            return d.permittivity;
    ADD_FAILURE() << "no dielectric " << name;
    return 0;
}

void Check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.shown) {
            EXPECT_THROW(c.compute(), CalcError);
            continue;
        }
        EXPECT_EQ(NumberToText(c.compute()), c.shown);
    }
}

} // namespace

TEST(AuxCalculations, DensityAndReactances) {
    Check({
        {"density", [] { return CurrentDensity(10, 2.5); }, "4"},
        {"current", [] { return CurrentFromDensity(4, 2.5); }, "10"},
        {"section", [] { return SectionFromDensity(10, 4); }, "2.5"},
        {"density of section 0", [] { return CurrentDensity(10, 0); }, nullptr},
        {"XL of 0.1 H at 50 Hz", [] { return InductiveReactance(0.1, 50); }, "31.415926535898"},
        {"L at frequency 0", [] { return InductanceFromReactance(31.4, 0); }, nullptr},
        {"XC of 1 uF at 50 Hz", [] { return CapacitiveReactance(0.000001, 50); }, "3183.09886183791"},
        {"C back from XC, rounded to 12 decimals", [] { return CapacitanceFromReactance(3183.09886183791, 50); },
         "1E-06"},
        // 1 / (1e13 x 50 x 2π) = 3.18309886e-16 F, below half of the 12th decimal:
        // six significant digits are kept, not 0.
        {"C below half of the 12th decimal", [] { return CapacitanceFromReactance(1e13, 50); }, "3.1831E-16"},
        {"XC of 0 F", [] { return CapacitiveReactance(0, 50); }, nullptr},
    });
}

TEST(AuxCalculations, ChargeEnergyAndCurrentLaw) {
    Check({
        {"C = Q / V", [] { return CapacitanceFromCharge(0.01, 10); }, "0.001"},
        {"Q = C V", [] { return ChargeFromCapacitance(0.001, 10); }, "0.01"},
        {"V = Q / C", [] { return VoltageFromCharge(0.01, 0.001); }, "10"},
        // One capacitor, 0.001 F at 10 V holding 0.01 C, seen three ways.
        {"W from C and V", [] { return EnergyFromCapacitanceVoltage(0.001, 10); }, "0.05"},
        {"W from Q and V", [] { return EnergyFromChargeVoltage(0.01, 10); }, "0.05"},
        {"W from Q and C", [] { return EnergyFromChargeCapacitance(0.01, 0.001); }, "0.05"},
        {"W with capacitance 0", [] { return EnergyFromChargeCapacitance(0.01, 0); }, nullptr},
        {"I = Q / t", [] { return CurrentFromCharge(10, 2); }, "5"},
        {"Q = I t", [] { return ChargeFromCurrent(5, 2); }, "10"},
        {"t = Q / I", [] { return TimeFromCharge(10, 5); }, "2"},
        {"time 0", [] { return CurrentFromCharge(10, 0); }, nullptr},
        // 1e-13 C / 1 s = 1e-13 A, below half of the 12th decimal: kept, not 0.
        {"current law keeps a tiny current", [] { return CurrentFromCharge(1e-13, 1); }, "1E-13"},
        {"unrounded energy", [] { return EnergyFromChargeVoltage(1e-13, 1); }, "5E-14"},
        {"coil energy", [] { return CoilEnergy(0.5, 2); }, "1"},
    });
}

TEST(AuxCalculations, ResonanceAndAntenna) {
    Check({
        {"resonance of 1 mH and 1 uF", [] { return ResonanceFrequency(0.001, 0.000001); }, "5032.9212104487"},
        {"L for 5 kHz and 1 uF", [] { return ResonancePartner(5000, 0.000001); }, "0.001013211836"},
        {"C for 5 kHz and 1 mH", [] { return ResonancePartner(5000, 0.001); }, "1.013212E-06"},
        // 1 / ((1e8)² x 39.4784176043574 x 1e-6) = 1 / 3.94784176e11 = 2.5330295911e-12:
        // six significant digits, not the 3E-12 of 12 decimals.
        {"C for 100 MHz and 1 uH", [] { return ResonancePartner(100000000, 0.000001); }, "2.53303E-12"},
        // 1 / ((1e9)² x 39.4784176043574 x 1e-7) = 1 / 3.94784176e12 = 2.5330295911e-13, not 0.
        {"C for 1 GHz and 0.1 uH", [] { return ResonancePartner(1000000000, 0.0000001); }, "2.53303E-13"},
        {"resonance with L = 0", [] { return ResonanceFrequency(0, 0.000001); }, nullptr},
        {"partner with f = 0", [] { return ResonancePartner(0, 0.000001); }, nullptr},
        {"wavelength of 1000 kHz", [] { return WavelengthFromFrequency(1000); }, "300"},
        {"frequency of 300 m", [] { return FrequencyFromWavelength(300); }, "1000"},
        {"frequency of 0 m", [] { return FrequencyFromWavelength(0); }, nullptr},
    });
}

TEST(AuxCalculations, DielectricTableInListOrder) {
    const auto& t = DielectricPermittivityTable();
    const std::vector<std::string> names = {"HAVA", "LASTİK", "KAĞIT", "SERAMİK", "CAM",
                                            "MİKA", "PORSELEN", "BAKALİT", "PARAFİNLİ KAĞIT"};
    const std::vector<double> relative = {1, 2.5, 2.5, 5, 7, 5, 6.5, 5.5, 3};
    ASSERT_EQ(t.size(), names.size());
    for (size_t i = 0; i < t.size(); ++i) {
        EXPECT_EQ(t[i].name, names[i]);
        EXPECT_NEAR(t[i].permittivity / 8.854e-12, relative[i], 1e-9) << names[i];
    }
}

TEST(AuxCalculations, DielectricByListPosition) {
    EXPECT_EQ(DielectricPermittivity(0), 8.854e-12);      // HAVA
    EXPECT_EQ(DielectricPermittivity(8), 2.6562e-11);     // PARAFİNLİ KAĞIT, the last
    for (int outside : {-1, 9})                           // nothing chosen; past the last
        EXPECT_THROW(DielectricPermittivity(outside), CalcError) << outside;
}

TEST(AuxCalculations, PlateCapacitor) {
    Check({
        {"1 m² at 0.1 mm of air", [] { return PlateCapacitance(1, 0.0001, Permittivity("HAVA")); }, "8.854E-08"},
        // 0.01 / 0.001 x 8.854e-12 = 8.854e-11: all four digits kept (12 decimals gave 8.9E-11).
        {"small plates keep their digits", [] { return PlateCapacitance(0.01, 0.001, Permittivity("HAVA")); },
         "8.854E-11"},
        {"glass", [] { return PlateCapacitance(0.01, 0.001, Permittivity("CAM")); }, "6.1978E-10"},  // 10 x 6.1978e-11
        {"ceramic", [] { return PlateCapacitance(0.02, 0.001, Permittivity("SERAMİK")); }, "8.854E-10"},  // 20 x 4.427e-11
        {"mica as ceramic", [] { return PlateCapacitance(0.02, 0.001, Permittivity("MİKA")); }, "8.854E-10"},
        // 1 cm² at 2 mm of air: 0.0001 / 0.002 x 8.854e-12 = 0.05 x 8.854e-12 = 4.427e-13, not 0.
        {"1 cm² at 2 mm of air", [] { return PlateCapacitance(0.0001, 0.002, Permittivity("HAVA")); }, "4.427E-13"},
        {"distance 0", [] { return PlateCapacitance(1, 0, Permittivity("HAVA")); }, nullptr},
    });
}

TEST(AuxCalculations, CoilOnDirectVoltage) {
    Check({
        {"time constant", [] { return CoilTimeConstant(0.5, 10); }, "0.05"},
        {"rising current", [] { return CoilRisingCurrent(12, 0.5, 10, 0.05); }, "0.758544670594"},
        {"decaying current", [] { return CoilDecayingCurrent(12, 0.5, 10, 0.05); }, "0.441455329406"},
        {"rising at t = 0", [] { return CoilRisingCurrent(12, 0.5, 10, 0); }, "0"},
        {"decaying at t = 0 is V / R", [] { return CoilDecayingCurrent(12, 0.5, 10, 0); }, "1.2"},
        {"rising long after", [] { return CoilRisingCurrent(12, 0.5, 10, 1000); }, "1.2"},
        {"decaying long after", [] { return CoilDecayingCurrent(12, 0.5, 10, 1000); }, "0"},
        {"R = 0", [] { return CoilTimeConstant(0.5, 0); }, nullptr},
        {"L = 0 has a time constant of 0", [] { return CoilTimeConstant(0, 10); }, "0"},
        // 1 nH / 10 kΩ = 1e-13 s, below half of the 12th decimal: kept, not 0.
        {"tiny time constant", [] { return CoilTimeConstant(0.000000001, 10000); }, "1E-13"},
        {"L = 0 cannot rise", [] { return CoilRisingCurrent(12, 0, 10, 1); }, nullptr},
    });
}

TEST(AuxCalculations, CapacitorOnDirectVoltage) {
    Check({
        {"time constant", [] { return CapacitorTimeConstant(1000, 0.0001); }, "0.1"},
        {"charging voltage", [] { return CapacitorChargingVoltage(10, 0.1, 1); }, "9.999546000702"},
        {"charging current", [] { return CapacitorChargingCurrent(10, 1000, 0.1, 1); }, "4.53999E-07"},
        {"discharging voltage", [] { return CapacitorDischargingVoltage(10, 0.1, 1); }, "0.000453999298"},
        {"discharging current flows back", [] { return CapacitorDischargingCurrent(10, 1000, 0.1, 1); },
         "-4.53999E-07"},
        {"charged long after", [] { return CapacitorChargingVoltage(10, 0.1, 1000); }, "10"},
        {"discharged long after", [] { return CapacitorDischargingVoltage(10, 0.1, 1000); }, "0"},
        // 1 Ω x 1e-13 F = 1e-13 s: kept, not 0.
        {"tiny R C keeps its digits", [] { return CapacitorTimeConstant(1, 1e-13); }, "1E-13"},
        {"a time constant of 0", [] { return CapacitorChargingVoltage(10, 0, 1); }, nullptr},
    });
}

TEST(AuxCalculations, StrandedConductor) {
    Check({
        {"7 strands of 0.5 mm", [] { return StrandedSection(0.5, 7); }, "1.37"},
        {"19 strands of 2.52 mm", [] { return StrandedSection(2.52, 19); }, "94.76"},
        {"1.5 mm² of 7 strands", [] { return StrandDiameter(1.5, 7); }, "0.52"},
        {"95 mm² of 19 strands", [] { return StrandDiameter(95, 19); }, "2.52"},
        {"no strands", [] { return StrandedSection(0.5, 0); }, "0"},
        {"diameter with 0 strands", [] { return StrandDiameter(1.5, 0); }, nullptr},
        {"diameter of a negative section", [] { return StrandDiameter(-1.5, 7); }, nullptr},
    });
}

// S = n × π × d² / 4 with π = 3.14159265358979, kept to 2 decimals but to
// no fewer than 2 significant digits: thin strands keep their section
// instead of showing 0 or a single digit; from 0.1 mm² up the 2 decimals
// alone decide.
TEST(AuxCalculations, ThinStrandsKeepTwoSignificantDigits) {
    Check({
        // 0.0025 / 4 × π = 0.0019635 (2 decimals alone: 0)
        {"one strand of 0.05 mm", [] { return StrandedSection(0.05, 1); }, "0.002"},
        // 0.01 / 4 × π = 0.0078540 (2 decimals alone: 0.01)
        {"one strand of 0.1 mm", [] { return StrandedSection(0.1, 1); }, "0.0079"},
        // 3 × 0.0025 × π = 0.0235619 (2 decimals alone: 0.02)
        {"3 strands of 0.1 mm", [] { return StrandedSection(0.1, 3); }, "0.024"},
        // 7 × 0.0036 × π = 0.0791681 (2 decimals alone: 0.08)
        {"7 strands of 0.12 mm", [] { return StrandedSection(0.12, 7); }, "0.079"},
        // 12 × 0.0025 × π = 0.0942478 (2 decimals alone: 0.09)
        {"12 strands of 0.1 mm", [] { return StrandedSection(0.1, 12); }, "0.094"},
        // 0.12659364 / 4 × π = 0.0994261 (2 decimals alone: 0.1)
        {"one strand of 0.3558 mm", [] { return StrandedSection(0.3558, 1); }, "0.099"},
        // 0.126736 / 4 × π = 0.0995382: two digits round up to 0.10, as 2 decimals do
        {"one strand of 0.356 mm", [] { return StrandedSection(0.356, 1); }, "0.1"},
        // At and above 0.1 mm² the 2 decimals alone decide.
        // 0.127449 / 4 × π = 0.1000982
        {"one strand of 0.357 mm", [] { return StrandedSection(0.357, 1); }, "0.1"},
        // 16 × 0.002025 × π = 0.1017876
        {"16 strands of 0.09 mm", [] { return StrandedSection(0.09, 16); }, "0.1"},
        // 13 × 0.0025 × π = 0.1021018
        {"13 strands of 0.1 mm", [] { return StrandedSection(0.1, 13); }, "0.1"},
        // 7 × 0.0625 × π = 1.3744468
        {"7 strands of 0.5 mm", [] { return StrandedSection(0.5, 7); }, "1.37"},
        // 10^-6 / 4 × π = 7.853982e-07: tiny, still 2 digits
        {"one strand of 0.001 mm", [] { return StrandedSection(0.001, 1); }, "7.9E-07"},
        {"no strands", [] { return StrandedSection(0.05, 0); }, "0"},
        // √(0.002 × 4 / π) = 0.0504627: 0.050
        {"diameter of one strand of 0.002 mm²", [] { return StrandDiameter(0.002, 1); }, "0.05"},
    });
}

// d = √(4 × S / (n × π)), kept like the section to 2 decimals but to no
// fewer than 2 significant digits: a fine strand keeps its diameter; from
// 0.1 mm up the 2 decimals alone decide.
TEST(AuxCalculations, FineStrandDiametersKeepTwoSignificantDigits) {
    Check({
        // √(0.4 / (64 × π)) = 0.0446031 (2 decimals alone: 0.04)
        {"0.1 mm² of 64 strands", [] { return StrandDiameter(0.1, 64); }, "0.045"},
        // √(0.2 / (19 × π)) = 0.0578846 (2 decimals alone: 0.06)
        {"0.05 mm² of 19 strands", [] { return StrandDiameter(0.05, 19); }, "0.058"},
        // √(0.04 / π) = 0.1128379: 0.11, not 0.113
        {"0.01 mm² of one strand", [] { return StrandDiameter(0.01, 1); }, "0.11"},
    });
}

TEST(AuxCalculations, MenuCalculatorTexts) {
    EXPECT_EQ(SusceptanceText(Reciprocal(4)), "Bobinin Süseptansı 0.25 Siemens'dir...");  // 1 / 4 Ω
    EXPECT_EQ(CoilReactanceText(Reciprocal(0.5)), "Bobinin Endüktif Reaktansı 2 Ohm'dur...");
    EXPECT_THROW(Reciprocal(0), CalcError);
    EXPECT_EQ(AntennaText(QuarterAntenna(10)),
              "Girilen Anten Boyunun Dört'te Biri 2.5 Metre(m)'dir...\n"
              "Bu Hesaplanan Çeyrek Anten Boyunun Radyatör Boyu 2.375 Metre(M)'dir...");
    // The radiator factor applies to the quarter; a negative length goes through.
    const AntennaLengths negative = QuarterAntenna(-10);
    EXPECT_EQ(NumberToText(negative.quarter), "-2.5");
    EXPECT_EQ(NumberToText(negative.radiator), "-2.375");
}

TEST(AuxCalculations, OptionRowsNameEveryOptionOnce) {
    std::set<std::string> names;
    for (const OptionRow& r : OptionRows()) {
        EXPECT_TRUE(names.insert(r.option).second) << r.option;
        EXPECT_NE(r.compute, nullptr) << r.option;
    }
    EXPECT_EQ(names.size(), 23u);
    for (int i = 1; i <= 23; ++i)
        EXPECT_EQ(names.count("Option" + std::to_string(i)), 1u) << i;
}

TEST(AuxCalculations, AntennaTabMarksKilohertz) {
    for (const OptionRow& r : OptionRows()) {
        if (r.tab != 8)
            continue;
        const std::string option = r.option;
        const char* frequencyUnit = option == "Option20" ? r.first.unit : r.result.unit;
        EXPECT_STREQ(frequencyUnit, "kHz") << option;
    }
}
